#pragma once
// Every value a field takes in a table, as a list with a tick box on each line; the value
// is the ticked lines joined by ";".
#include <QStringList>
#include <QWidget>
#include <functional>

class QListWidget;

class ControlCheckList : public QWidget {
    Q_OBJECT
public:
    // Where the values come from: the database control's distinct non-empty values of a
    // field, in the order it reads them. The main window installs it; without it the list
    // stays empty.
    using SourceValeurs = std::function<QStringList(const QString& nom_table, const QString& nom_attr)>;
    static void InstalleSource(SourceValeurs source);

    explicit ControlCheckList(QWidget* parent = nullptr);

    // The size given at Initialisation; never less than a line of the list.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Fills the list with the field's values, all unticked; sizes are in twips.
    void Initialisation(const QString& nom_table, const QString& nom_attr, int largeur, int hauteur);
    void Verrouille(bool Etat);
    // Unticks every line, then ticks those equal (case counts) to one of the ";" pieces.
    void InitValeurs(const QString& val_attr);
    QString GetValeurs() const;

    QListWidget* ListValeurs;

signals:
    // The user ticked or unticked a line.
    void Modification();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    bool m_remplissage = false;
    QSize m_taille;
};

/*
 * Declares a widget with a button bar above an HTML page, which can recompute its report without
 * its caller.
 */
#pragma once
// The sales-analysis ratio report of the chart window, over the main window's months.
#include <QStringList>
#include <QWidget>
#include <memory>

class ClassTable;
class PageStatique;
class QLabel;
class QPushButton;

class ControlAnaCom : public QWidget {
    Q_OBJECT
public:
    explicit ControlAnaCom(QWidget* parent = nullptr);

    void Initialisation(const QString& Titre, std::shared_ptr<ClassTable> la_table, const QStringList& liste_valeurs,
                        bool mode_OVRANDE, const QString& id_graphique);
    void ImprimerTableau();

    static QString CheminRatios();

    // Children of this widget once laid out, so Qt deletes them; callers must not.
    QPushButton* HardCopy;
    QLabel* Periode;
    QPushButton* ChoixPeriode;
    PageStatique* tableau;

private:
    void Choisir();

    // The last arguments of Initialisation, kept for Choisir.
    QString titre_;
    std::shared_ptr<ClassTable> table_;
    QStringList lignes_;
    bool mode_OVRANDE_ = false;
    QString id_graphique_;
};

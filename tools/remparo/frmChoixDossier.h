#pragma once
// The backup tool's folder picker: a list of volumes and a folder list. The caller sets
// G_DossierChoisi (where to open; empty for the default place), shows it modal and reads
// G_DossierChoisi back: the chosen folder after "OK", unchanged after "Annuler".
#include <QDialog>
#include <QListWidget>
#include <QString>

class QComboBox;
class QPushButton;

namespace Remparo {

// A folder list: the current folder's parents, the folder itself, then its sub-folders.
// A double click (or Entrée) on a line opens that folder.
class ListeDossiers : public QListWidget {
    Q_OBJECT
public:
    explicit ListeDossiers(QWidget* parent = nullptr);
    QString Path() const { return m_path; }
    // False, and nothing changed, when the folder cannot be shown.
    bool SetPath(const QString& chemin);
    // The folder a line stands for.
    QString CheminLigne(int ligne) const;

signals:
    void Change();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Ouvre(QListWidgetItem* item);
    QString m_path;
};

class frmChoixDossier : public QDialog {
    Q_OBJECT
public:
    explicit frmChoixDossier(QWidget* parent = nullptr);

    QString G_DossierChoisi;

    // Where the picker opens when no folder is given or the given one cannot be shown.
    static QString DossierParDefaut();
    // The mounted volumes offered in the volume list, program form.
    static QStringList Volumes();

    void PositionneDossier();
    void LeDrive_Change(int index);
    void Valider_Click();
    void Annuler_Click();

    QComboBox* LeDrive;
    ListeDossiers* LeDir;
    QPushButton* Valider;
    QPushButton* Annuler;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void SelectionneVolume(const QString& chemin);
    bool m_charge = false;
};

} // namespace Remparo

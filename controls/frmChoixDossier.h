#pragma once
// The modal dialog in which the user picks a folder: a drive list above a folder tree. The
// caller writes its current path (program form) into G_DossierChoisi before showing the
// dialog, which opens on it (on the application's folder when it is empty), and reads it
// afterwards: the folder highlighted in the tree after OK (or Enter in the tree), its own
// value after Annuler or the close box. It opens with the keyboard in the tree and its folder
// in view. Double-clicking a folder opens it; a single click or the arrow keys highlight it.
// On this system the drives are the root "/", the user's home folder and the mounted volumes.
#include <QDialog>
#include <QFileSystemModel>
#include <QString>

class ControlBouton;
class QComboBox;
class QTreeView;

// The folder model of the tree, the opened folder in bold.
class ModeleDossiers : public QFileSystemModel {
    Q_OBJECT
public:
    explicit ModeleDossiers(QObject* parent = nullptr);
    void FixeOuvert(const QString& chemin);
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QString m_ouvert;
};

class frmChoixDossier : public QDialog {
    Q_OBJECT
public:
    explicit frmChoixDossier(QWidget* parent = nullptr);

    QString G_DossierChoisi;

    // The folder the tree has opened (local form).
    QString DossierOuvert() const { return m_ouvert; }
    // What OK gives (local form): the highlighted folder, else the opened one.
    QString DossierChoisi() const;
    // Local root paths of the drive list, in its order.
    QStringList Lecteurs() const;
    // Opens a folder in the tree, as a double-click does; false when it cannot be read.
    bool OuvreDossier(const QString& local);
    void PositionneDossier();

    QComboBox* LeDrive;
    QTreeView* LeDir;
    ModeleDossiers* Modele;
    ControlBouton* Valider;
    ControlBouton* Annuler;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void Construit();
    void RemplitLecteurs();
    int LecteurDe(const QString& local) const;
    void ChangeLecteur();
    void Valide();
    // Brings the highlighted folder back to the middle of the tree once the rows read since
    // have been laid out.
    void SuitDossier();

    bool m_construit = false;
    bool m_majEnCours = false;
    QString m_ouvert;
    // The tree keeps its highlighted folder in view while it reads folders, until the user
    // moves in it.
    bool m_suivi = false;
    bool m_suiviPrevu = false;
};

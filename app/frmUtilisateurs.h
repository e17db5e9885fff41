#pragma once
// The users and rights editor: who may use the application, with which password and
// which rights. It edits a copy of the users file held in its tree, one node per user
// whose tag is the user's whole line, and writes the file back whole; the running program
// keeps the rights it read at start, so what it saves counts from the next start.
// Only a super user reaches it (the main window's "Utilisateurs" entry).
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class ControlBouton;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class VQ_popup;

class frmUtilisateurs : public QDialog {
    Q_OBJECT
public:
    // Loading the window does the whole opening; the caller then shows it modal.
    explicit frmUtilisateurs(QWidget* parent = nullptr);

    // The tree and the default profiles from the users file; an unreadable file leaves
    // the tree empty.
    void ChargePasswd();
    // Writes the users file from the tree; a failure says so and keeps the old file.
    bool SauvePasswd(const QString& mode);
    static QString MakeLabel(const QStringList& tab_champ, int max_indice);

    void AfficheUtilisateur();
    void SelectionneNom();
    void MajUtilisateur();
    void AjouteUtilisateur(const QString& libelle, const QString& ligne);
    void DemandeSuppression();
    void ValideUtilisateurs();
    void ActiveSaisie(bool nom, bool droits);
    void EffaceSaisie();
    // The tree's context menu, filled and shown at the mouse, and its commands.
    void AffichePopup();
    void ClicSurPopup(short indice, const QString& MotCle);
    // The user line held by a node.
    static QString Ligne(const QTreeWidgetItem* noeud);

    // State.
    QTreeWidgetItem* G_OldUser = nullptr;
    bool G_ClickUserEnCours = false;
    bool G_PasswdModifie = false;
    QStringList ListeDroits;
    QString ProfilsParDefaut;
    QString NomCopie;
    QString LigneCopiee;
    int CouleurUtilisateur = 0;

    // Controls.
    QLabel* titre_col;
    QTreeWidget* articles;
    QFrame* EditArticle;
    QLabel* LabNom;
    QLabel* LabPass;
    QLabel* LabAide;
    QLineEdit* Utilisateur;
    QLineEdit* Motdepasse;
    QList<QCheckBox*> Profil;   // write boxes, captioned with the right
    QList<QCheckBox*> LProfil;  // read boxes
    QList<QLabel*> TitreCateg;
    QCheckBox* SuperUtilisateur;
    QLabel* SuperUtilisateur_sup;
    ControlBouton* CreerUtilisateur;
    ControlBouton* Valider;
    ControlBouton* Annuler;
    QLabel* HardCopy;
    VQ_popup* Popup;

public slots:
    // Escape, "Annuler" and the close box: the closing question first.
    void reject() override;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void PlaceDroits();
    void AfficheLibellesDroits();
    void Utilisateur_Change();
    void Motdepasse_Change(const QString& texte);
    void CreerUtilisateur_Click();
    void Valider_Click();
    void SupprimeUtilisateur(QTreeWidgetItem* noeud);
    // The checks a save needs (a name each, no name twice, a super user); false when the
    // save must not go on.
    bool ControleAvantSauvegarde();
    // The closing question; true when the window may close.
    bool FermetureAcceptee();
    QList<QTreeWidgetItem*> Noeuds() const;
    void Colore(QTreeWidgetItem* noeud, bool courant);
    QString TitreAppli() const;

    // The password field of the user shown: as stored until the password box is edited,
    // then the hash of what it holds. The box itself never shows a stored password.
    QString m_champMotDePasse;
};

#pragma once
// The current table replaced whole by the files of a cabinet chosen by the user.
#include <QDialog>
#include <QStringList>
#include <memory>

class ClassTable;

class QLabel;
class QPushButton;

class frmImportTable : public QDialog {
    Q_OBJECT
public:
    explicit frmImportTable(QWidget* parent = nullptr);

    void Continuer_Click();

    // The table's files replaced by those of the cabinet, then the table shown again from
    // them; empty when done, else what failed (the table then stays as it was). Only a user
    // who may write the table and holds its lock replaces it.
    // Only the table's own files change: its data file, its child records' files and the
    // attachments its records name; the others are listed in ignores and left alone.
    static QString RemplaceTable(const QString& fichier_cab, const std::shared_ptr<ClassTable>& table,
                                 QStringList* ignores = nullptr);
    // The files under dossier (relative paths) that belong to the table; the others go to
    // ignores. None when the table's data file is not there.
    static QStringList FichiersDeLaTable(const QString& dossier, const ClassTable& table, QStringList& ignores);
    // The line that names the files left out, for the end message; "" when none.
    static QString FichiersIgnores(const ClassTable& table, const QStringList& ignores);

    // The grid's "IMPORT_TABLE".
    static void Ouvre();

    QLabel* LabTexte1 = nullptr;
    QLabel* LabTexte2 = nullptr;
    QLabel* LabTexte3 = nullptr;
    QPushButton* Continuer = nullptr;
    QPushButton* Annuler = nullptr;
};

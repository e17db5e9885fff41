#pragma once
// "Lissage Prêt": the installation's workbook "Lissage.xls", copied into the user's folder,
// opens in LibreOffice Calc without a window, on a profile of its own that lets that
// workbook's code run; the workbook writes its results into "lissage_res.txt" beside it.
// "Calcul en cours ..." shows until that file appears or LibreOffice ends; OK reads the
// line "VALEURS", TAB, amount with tax, TAB, amount without tax.
#include <QDialog>
#include <QString>
#include <optional>

class ClassTable;
class ClassUneAdresse;
class ControlInfo;
class QLabel;
class QProcess;
class QPushButton;
class QTemporaryDir;

class frmLissagePret : public QDialog {
    Q_OBJECT
public:
    explicit frmLissagePret(QWidget* parent = nullptr);
    ~frmLissagePret() override;

    void Initialisation(ClassUneAdresse& adr_result_ttc, ClassUneAdresse& adr_result_ht);
    // The last "VALEURS" line's two amounts; std::nullopt when the file has none.
    struct Resultats {
        QString ttc;
        QString ht;
    };
    static std::optional<Resultats> LitResultats(const QString& contenu);

    // LISSAGE:field with tax;field without tax. The fields change only when OK read a result.
    static QString GeneLissage(ControlInfo& fiche, ClassTable& table, const QString& desc_callback);

    QLabel* MessOp;
    QPushButton* Valider;
    bool CalculEffectue = false;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Lance();
    void Surveille();
    void Termine();
    void Valider_Click();
    void Arrete();

    ClassUneAdresse* m_ttc = nullptr;
    ClassUneAdresse* m_ht = nullptr;
    QProcess* m_calc = nullptr;
    QTemporaryDir* m_profil = nullptr;
    QString m_resultat;
};

#pragma once
// The letter field: an RTF document shown in the letter box, or a document of another type
// ("DOC", "XLS", "PDF", ...) opened in its outside tool, with the buttons "Choisir un
// document ", "Ouvrir le document" and "Effacer le document".
#include <QString>
#include <QWidget>

class BoiteLettre;
class ClassApplication;
class QPrinter;
class QPushButton;

class ControlLettre : public QWidget {
    Q_OBJECT
public:
    explicit ControlLettre(QWidget* parent = nullptr);

    // Shows path_fichier + "." + Suffixe. Modifiable governs "Choisir un document " and
    // "Effacer le document"; a read-only letter (LectureSeule) can be neither changed nor
    // saved.
    void Initialisation(ClassApplication& appli, const QString& path_fichier, const QString& Suffixe, bool Modifiable,
                        bool LectureSeule = false);
    // Saves the RTF text; false when nothing was written (the flag then stays).
    bool SaveDocument();
    void Modifier_Click();
    // With ChoixImprimante the print dialog comes first (cancelling it prints nothing);
    // without it the letter goes to the default printer. True when it was printed.
    bool Imprimer(bool ChoixImprimante);
    void Choisir_Click();
    QString ChoisirUnFichier();

    bool G_DocumentModifie = false;

    QPushButton* Choisir;
    QPushButton* Modifier;
    QPushButton* Effacer;
    BoiteLettre* Lettre;

signals:
    void DocumentOuvert();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // Places the buttons and the letter box for the field's size and kind.
    void Dispose();
    void Effacer_Click();
    void Imprime(QPrinter& imprimante);

    ClassApplication* m_appli = nullptr;
    QString m_path;
    QString m_suffixe;
    bool m_lecture_seule = false;
    // A damaged document, or one holding what the box cannot keep: saved over only once
    // the user agrees.
    bool m_a_confirmer = false;
    bool m_chargement = false;
};

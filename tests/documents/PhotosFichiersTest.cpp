// The picture field's files: stored sizes, the kind shown, and stores that convert in
// process and replace the attachment only once every new file is written.
#include "PhotosEssai.h"

#include "core/Disque.h"

using namespace PhotosFichiers;

TEST(PhotosTailles, StoredReducedAndThumbnailSizes) {
    struct Cas {
        QSize naturelle;
        int zl, zh;
        bool optimiser;
        QSize attendue;
    };
    // In these rows the zone's width sets the scale whenever it is given: 1200x1000 for 400x100 is
    // divided by 3 into 400x333, although 333 is more than 100. The height counts when the width
    // is 0: 600x1200 for a height of 300 gives 150x300. Smaller pictures are not enlarged, and
    // nothing is reduced without optimiser.
    const Cas stockees[] = {
        {{1000, 1200}, 100, 400, true, {100, 120}},
        {{1200, 1000}, 400, 100, true, {400, 333}},
        {{1200, 1000}, 400, 100, false, {1200, 1000}},
        {{300, 200}, 400, 400, true, {300, 200}},
        {{800, 600}, 0, 0, true, {800, 600}},
        {{600, 1200}, 0, 300, true, {150, 300}},
    };
    for (const Cas& c : stockees)
        EXPECT_EQ(TailleStockee(c.naturelle, c.zl, c.zh, c.optimiser), c.attendue)
            << c.naturelle.width() << "x" << c.naturelle.height();
    // The longer side decides: 800x600 takes the width of 100 and may exceed the height, giving 75
    // for a box of 70. Upright, 600x800 takes the height of 70 and 52.5 rounds to 53.
    const std::tuple<QSize, QSize, QSize> vignettes[] = {
        {{800, 600}, {100, 70}, {100, 75}},
        {{600, 800}, {100, 70}, {53, 70}},
        {{1000, 100}, {100, 70}, {100, 10}},
    };
    for (const auto& [naturelle, boite, attendue] : vignettes)
        EXPECT_EQ(TailleVignette(naturelle, boite.width(), boite.height()), attendue) << naturelle.width();
    // The display: the zone less the band of 24 pixels above the reduced image.
    const std::tuple<QSize, QSize, QSize> affichees[] = {
        {{300, 200}, {400, 300}, {300, 200}},
        {{800, 200}, {400, 300}, {400, 100}},
        {{200, 800}, {400, 300}, {69, 276}},
        {{800, 600}, {400, 0}, {400, 300}},
        {{800, 600}, {0, 0}, {800, 600}},
    };
    // Only a reduced image loses the band: 200x800 in a height of 300 gets 300 - 24 = 276, and 200
    // * 276 / 800 = 69 wide. A zone side of 0 sets no limit, so 400x0 reduces by width alone and
    // 0x0 leaves the natural size.
    for (const auto& [naturelle, zone, attendue] : affichees)
        EXPECT_EQ(TailleAffichee(naturelle, zone.width(), zone.height()), attendue) << naturelle.width();
}

class Stockages : public PhotosEssai {};

TEST_F(Stockages, TheKindShownFollowsTheDisplayOrder) {
    struct Cas {
        QStringList fichiers;
        Genre genre;
        const char* libelle;
    };
    // Each row lists a losing kind beside the winner, with the winner not always first, so the
    // order of creation cannot explain the result. Xls and Pps win over Doc, and Doc over Pdf.
    const Cas cas[] = {
        {{"pdf", "jpg"}, Genre::Jpg, ""},
        {{"pdf", "gif"}, Genre::Gif, ""},
        {{"pdf", "swf", "doc"}, Genre::Swf, ""},
        {{"doc", "xls", "pdf"}, Genre::Xls, "Document Excel"},
        {{"doc", "pps"}, Genre::Pps, "Document PowerPoint"},
        {{"doc", "pdf"}, Genre::Doc, "Document Word"},
        {{"pdf"}, Genre::Pdf, ""},
        {{}, Genre::Aucun, ""},
    };
    for (const Cas& c : cas) {
        // Removes the previous row's files, which would otherwise compete with this row's. The
        // content is just "x" throughout, so the kind can only come from the extension.
        Supprime(Base());
        for (const QString& s : c.fichiers) Fichier("Donnees/Photos/P0000005." + s, "x");
        EXPECT_EQ(GenreAffiche(Base()), c.genre) << c.fichiers.join(",").toStdString();
        EXPECT_EQ(LibelleDocument(c.genre), QString::fromUtf8(c.libelle));
    }
}

TEST_F(Stockages, UnchangedKindsTakeTheirIconAsThumbnail) {
    // The base starts with a GIF and a PDF, and both must be gone once the new picture is stored.
    Gif("Donnees/Photos/P0000005.gif", 10, 10);
    Fichier("Donnees/Photos/P0000005.pdf", "ancien");
    const QString source = Image("choix/vue.jpg", 640, 480);
    // Without optimiser the JPG keeps its 640x480 despite the 100x100 zone, and its thumbnail is a
    // byte copy of the JPG icon rather than a reduced picture.
    const Stockage s = EnregistreFichier(Base(), source, Icones(), 100, 100, 100, 70, false);
    EXPECT_EQ(s.resultat, Resultat::Enregistre);
    EXPECT_EQ(Photos(), (QStringList{"P0000005.jpg", "P0000005T.jpg"}));
    EXPECT_EQ(Taille("P0000005.jpg"), QSize(640, 480));
    EXPECT_EQ(Disque::LitOctets(Base() + "T.jpg"), Disque::LitOctets(Icones() + "\\logoJPG.jpg"));

    // The upper-case extension is stored in lower case as P0000005.doc. A document is copied
    // unchanged even with optimiser on, and gets its own kind's icon.
    const QString doc = Fichier("choix/Note.DOC", "texte");
    EXPECT_EQ(EnregistreFichier(Base(), doc, Icones(), 100, 100, 100, 70, true).resultat, Resultat::Enregistre);
    EXPECT_EQ(Photos(), (QStringList{"P0000005.doc", "P0000005T.jpg"}));
    EXPECT_EQ(Disque::LitOctets(Base() + ".doc"), QByteArray("texte"));
    EXPECT_EQ(Disque::LitOctets(Base() + "T.jpg"), Disque::LitOctets(Icones() + "\\logoDOC.jpg"));
    // A path without a dot stores nothing.
    EXPECT_EQ(EnregistreFichier(Base(), dossier.Programme() + "\\sans_point", Icones(), 100, 100, 100, 70, true).resultat,
              Resultat::Rien);
    // Rien also means that nothing was removed: the Word document from the previous store is still
    // there.
    EXPECT_EQ(Photos(), (QStringList{"P0000005.doc", "P0000005T.jpg"}));
}

TEST_F(Stockages, ConvertedPicturesAreReducedAndKeepTheirSource) {
    // A converted GIF is kept beside its JPG. With the zone width of 400, 1200x1000 becomes
    // 400x333, and its thumbnail 100x83. With both kinds present, the JPG is the one shown.
    const QString gif = Gif("choix/anim.gif", 1200, 1000);
    EXPECT_EQ(EnregistreFichier(Base(), gif, Icones(), 400, 100, 100, 70, true).resultat, Resultat::Enregistre);
    EXPECT_EQ(Photos(), (QStringList{"P0000005.gif", "P0000005.jpg", "P0000005T.jpg"}));
    EXPECT_EQ(Taille("P0000005.jpg"), QSize(400, 333));
    EXPECT_EQ(Taille("P0000005T.jpg"), QSize(100, 83));
    EXPECT_EQ(GenreAffiche(Base()), Genre::Jpg);
    // A bitmap was the intermediate file: it does not stay.
    const QString bmp = Image("choix/scan.bmp", 800, 600, "BMP");
    // A bitmap is converted even with optimiser off. The zone of 0x0 leaves it at 800x600, and the
    // earlier GIF goes with the rest of the old attachment.
    EXPECT_EQ(EnregistreFichier(Base(), bmp, Icones(), 0, 0, 100, 70, false).resultat, Resultat::Enregistre);
    EXPECT_EQ(Photos(), (QStringList{"P0000005.jpg", "P0000005T.jpg"}));
    EXPECT_EQ(Taille("P0000005.jpg"), QSize(800, 600));
    EXPECT_EQ(Taille("P0000005T.jpg"), QSize(100, 75));
    // No working file may remain after a successful store.
    EXPECT_TRUE(QDir(dossier.Local() + "/Donnees/Photos").entryList({"*.nouveau*", "*.tmp*"}, QDir::Files).isEmpty());
}

TEST_F(Stockages, ABadSourceOrAnEmptyPictureKeepsTheAttachment) {
    const QString jpg = Image("Donnees/Photos/P0000005.jpg", 300, 200);
    Image("Donnees/Photos/P0000005T.jpg", 100, 67);
    const QByteArray avant = *Disque::LitOctets(jpg);
    // Begins like a JPEG but cannot be decoded, so looking at the first bytes alone would not be
    // enough to refuse it.
    const QString abime = Fichier("choix/abime.jpg", "\xFF\xD8\xFF pas une image");
    EXPECT_EQ(EnregistreFichier(Base(), abime, Icones(), 100, 100, 100, 70, true).resultat, Resultat::ImageIllisible);
    const QString png = Fichier("choix/faux.png", "rien");
    EXPECT_EQ(EnregistreFichier(Base(), png, Icones(), 100, 100, 100, 70, false).resultat, Resultat::ImageIllisible);
    // A null image handed over directly is refused with the same result as an unreadable file.
    EXPECT_EQ(EnregistreImage(Base(), QImage(), 100, 100, 100, 70).resultat, Resultat::ImageIllisible);
    EXPECT_EQ(Photos(), (QStringList{"P0000005.jpg", "P0000005T.jpg"}));
    EXPECT_EQ(*Disque::LitOctets(jpg), avant);
}

TEST_F(Stockages, TheAttachmentsOwnFileCanBeChosenAgain) {
    // Source and destination are the same path here, so the picture has to be read before its file
    // is replaced. 1000x1200 becomes 100x120, with a thumbnail of 58x70.
    const QString jpg = Image("Donnees/Photos/P0000005.jpg", 1000, 1200);
    EXPECT_EQ(EnregistreFichier(Base(), jpg, Icones(), 100, 400, 100, 70, true).resultat, Resultat::Enregistre);
    EXPECT_EQ(Taille("P0000005.jpg"), QSize(100, 120));
    EXPECT_EQ(Taille("P0000005T.jpg"), QSize(58, 70));
    const QString pdf = Pdf("Donnees/Photos/P0000005.pdf");
    // The bytes are kept in memory because Supprime then clears the whole base. The PDF is put
    // back alone, so the final list can only come from this store.
    const QByteArray octets_pdf = Disque::LitOctets(pdf).value_or(QByteArray());
    Supprime(Base());
    Fichier("Donnees/Photos/P0000005.pdf", octets_pdf);
    EXPECT_EQ(EnregistreFichier(Base(), pdf, Icones(), 100, 400, 100, 70, true).resultat, Resultat::Enregistre);
    // Had the old attachment been removed before its own file was read, these bytes would be lost.
    EXPECT_EQ(Disque::LitOctets(pdf), octets_pdf);
    EXPECT_EQ(Photos(), (QStringList{"P0000005.pdf", "P0000005T.jpg"}));
}

TEST_F(Stockages, ANewFileThatCannotBeWrittenKeepsTheAttachment) {
    Gif("Donnees/Photos/P0000005.gif", 30, 20);
    const QString source = Image("choix/vue.jpg", 64, 48);
    // A folder in the way of the new picture's temporary name.
    Fichier("Donnees/Photos/P0000005.jpg.nouveau/bouchon", "x");
    const Stockage s = EnregistreFichier(Base(), source, Icones(), 100, 100, 100, 70, true);
    EXPECT_EQ(s.resultat, Resultat::EchecEcriture);
    // The failure reports the final name of the file, not the temporary one that could not be
    // opened.
    EXPECT_EQ(s.fichier, Base() + ".jpg");
    // Photos lists files only, so the folder in the way does not appear. The old GIF remains, and
    // neither a new picture nor a thumbnail was added.
    EXPECT_EQ(Photos(), QStringList{"P0000005.gif"});
}

// A file is taken for what its extension names only when it reads whole as that: a cut or
// mislabelled picture or PDF replaces nothing; a transparent picture is stored on white.
TEST_F(Stockages, AChosenFileMustReadAsWhatItsNameSays) {
    const QString jpg = Image("Donnees/Photos/P0000005.jpg", 300, 200);
    Image("Donnees/Photos/P0000005T.jpg", 100, 67);
    const QByteArray avant = *Disque::LitOctets(jpg);
    // Whole files, kept so that the table can cut them in half: their beginnings are genuine and
    // only the end is lacking.
    const QByteArray vue = *Disque::LitOctets(Image("choix/vue.jpg", 64, 48));
    const QByteArray fiche = *Disque::LitOctets(Pdf("choix/fiche.pdf"));
    struct Cas {
        const char* nom;
        QByteArray octets;
        bool optimiser;
        Resultat attendu;
    };
    // The cut picture comes with optimiser on and off, because a plain copy must check the picture
    // as strictly as a conversion does. texte.pdf has a PDF's first and last marks but no document
    // between them, and an empty Word file is refused too.
    const Cas cas[] = {
        {"note.jpg", "une note, pas une photo", false, Resultat::ImageIllisible},
        {"coupee.jpg", vue.left(vue.size() / 2), true, Resultat::ImageIllisible},
        {"coupee2.jpg", vue.left(vue.size() / 2), false, Resultat::ImageIllisible},
        {"fiche.pdf", fiche.left(fiche.size() / 2), true, Resultat::DocumentIllisible},
        {"texte.pdf", "%PDF-1.4 rien\n%%EOF\n", true, Resultat::DocumentIllisible},
        {"anim.swf", "pas une animation", true, Resultat::DocumentIllisible},
        {"vide.doc", "", true, Resultat::DocumentIllisible},
    };
    for (const Cas& c : cas) {
        const QString source = Fichier(QStringLiteral("choix/") + c.nom, c.octets);
        EXPECT_EQ(EnregistreFichier(Base(), source, Icones(), 100, 100, 100, 70, c.optimiser).resultat, c.attendu) << c.nom;
        // Checked after every row, so that a refusal which damaged the attachment is tied to the
        // file that caused it.
        EXPECT_EQ(Photos(), (QStringList{"P0000005.jpg", "P0000005T.jpg"})) << c.nom;
        EXPECT_EQ(*Disque::LitOctets(jpg), avant) << c.nom;
    }
    // The same PDF bytes, uncut this time, are accepted: the refusal above was due to the missing
    // half.
    EXPECT_EQ(EnregistreFichier(Base(), Fichier("choix/fiche_entiere.pdf", fiche), Icones(), 100, 100, 100, 70, true).resultat,
              Resultat::Enregistre);

    // Fully transparent except for one red pixel. Its hidden colour is black, so merely dropping
    // the transparency would store a black picture.
    QImage logo(40, 20, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    logo.setPixel(2, 2, qRgba(255, 0, 0, 255));
    ASSERT_TRUE(logo.save(dossier.Local() + "/choix/logo.png"));
    EXPECT_EQ(EnregistreFichier(Base(), dossier.Programme() + "\\choix\\logo.png", Icones(), 0, 0, 100, 70, false).resultat,
              Resultat::Enregistre);
    const QImage stockee(dossier.Local() + "/Donnees/Photos/P0000005.jpg");
    ASSERT_EQ(stockee.size(), QSize(40, 20));
    // The pixel read lies far from the red one. JPEG is lossy, so nearly white is enough; a black
    // background would give about 0.
    EXPECT_GT(qGray(stockee.pixel(30, 15)), 240);
}

/*
 * Loads a text file whichever of three forms it is stored in, and returns its text with uniform
 * line ends. The leading bytes choose the path: a shift back, a byte substitution through an
 * inverse table, or the decoding of plain text. The two tables are built on first use and then
 * shared by later calls. Failures come back as an empty string, with an optional flag and message.
 */
#include "core/cryptageV2.h"

#include "core/Codec.h"
#include "core/ControlFichier.h"
#include "core/DiversChemins.h"
#include "core/chryptage.h"
#include "platform/Messages.h"

#include <QStringList>

namespace cryptageV2 {

namespace {

// Every writer of "CRYPTV2:" files enciphers with this table.
constexpr char TexteTable[] =
    "148;16;43;249;225;161;196;87;147;235;189;164;30;122;62;163;160;75;97;176;57;100;32;198;25;"
    "108;123;129;206;130;145;239;115;155;26;157;17;200;150;117;68;78;182;6;251;70;202;39;1;142;"
    "167;177;33;242;45;120;125;234;8;111;50;23;165;128;110;82;3;244;201;107;149;49;197;203;28;"
    "65;220;255;156;20;121;127;227;243;195;81;69;162;137;124;5;79;10;35;54;135;99;44;214;237;"
    "213;98;52;18;41;27;229;250;90;231;223;36;143;139;168;113;131;48;9;185;88;86;42;101;158;"
    "140;217;114;13;192;72;219;47;208;126;40;56;73;153;236;190;119;180;89;80;61;22;34;151;116;"
    "166;67;64;19;37;141;11;194;134;215;184;253;222;245;138;246;2;133;216;224;74;171;210;187;"
    "228;240;144;29;15;188;112;218;204;24;92;103;132;178;84;226;199;170;205;212;109;252;136;55;"
    "58;96;71;247;254;146;233;14;181;63;105;95;169;186;175;159;118;209;53;102;106;211;241;232;"
    "60;0;83;51;7;238;46;21;154;174;76;191;91;104;12;248;31;152;230;77;173;179;59;4;85;94;221;"
    "193;183;93;38;207;66;172";

// The list must give 256 distinct numbers from 0 to 255: a repeated one would make two bytes
// encipher alike, and only one of them could be recovered.
std::array<unsigned char, 256> Lit() {
    std::array<unsigned char, 256> t{};
    const QStringList nombres = QString::fromLatin1(TexteTable).split(';');
    for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(nombres.at(i).toInt());
    return t;
}

const std::array<unsigned char, 256>& Inverse() {
    static const std::array<unsigned char, 256> inverse = [] {
        std::array<unsigned char, 256> inv{};
        const auto& t = TableV2();
        // Swaps index and value: entry 0 of the table is 148, so inv[148] is 0 and a stored 148
        // reads back as 0.
        for (int i = 0; i < 256; ++i) inv[t[i]] = static_cast<unsigned char>(i);
        return inv;
    }();
    return inverse;
}

// The text with every line end as the readers cut it, CR LF: a lone LF or a lone CR (a file
// written or edited in part on another system) ends a line as well.
QString FinsDeLigneCRLF(const QString& texte) {
    QString r;
    r.reserve(texte.size() + texte.size() / 32);
    for (qsizetype i = 0, n = texte.size(); i < n; ++i) {
        const QChar c = texte[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            r += QLatin1String("\r\n");
            // Skips the LF of a CR LF pair, which would otherwise count as a second line end: CR
            // LF LF gives two line ends, not three.
            if (c == QLatin1Char('\r') && i + 1 < n && texte[i + 1] == QLatin1Char('\n')) ++i;
        } else {
            r += c;
        }
    }
    return r;
}

} // namespace

const std::array<unsigned char, 256>& TableV2() {
    static const std::array<unsigned char, 256> table = Lit();
    return table;
}

QString DecrypteTexteV2(const QString& texte) {
    bool ok = false;
    QByteArray octets = Codec::VersAnsi(texte, &ok);
    if (!ok) throw chryptage::ErreurChryptage("caractère hors du jeu Windows-1252");
    const auto& inverse = Inverse();
    // The unsigned cast keeps the index in 0 to 255; where char is signed, byte 200 would
    // otherwise index at -56.
    for (auto& o : octets) o = static_cast<char>(inverse[static_cast<unsigned char>(o)]);
    return Codec::DepuisAnsi(octets);
}

QString ChargeFichierBD2(const QString& chemin, ControlFichier& lecteur, bool avec_message, bool* illisible) {
    // Cleared before the first return, so that a missing file leaves it false whatever the caller
    // had in it.
    if (illisible) *illisible = false;
    if (!Divers::FichierExiste(chemin)) return QString();
    const QString message = QStringLiteral("ChargeFichierBD2: Erreur chargement ") + chemin;
    try {
        const QByteArray octets = lecteur.LectureOctets(chemin);
        // Line ends are put right only after deciphering: under pair B a CR (13) is stored as 44,
        // and a stored 13 stands for another character. The 7 skipped bytes are the prefix.
        if (octets.startsWith(chryptage::PrefixeChrypt))
            return FinsDeLigneCRLF(chryptage::DechrypteTexteB(Codec::DepuisAnsi(octets.mid(7))));
        if (octets.startsWith("CRYPTV2:")) return FinsDeLigneCRLF(DecrypteTexteV2(Codec::DepuisAnsi(octets.mid(8))));
        // A plain file may come from any editor: UTF-8 is read as UTF-8, and what cannot be
        // read right is refused, with the reason, rather than shown garbled.
        QString raison;
        const std::optional<QString> texte = Codec::DepuisTexteEdite(octets, &raison);
        if (!texte) {
            if (illisible) *illisible = true;
            if (avec_message)
                Plateforme::MsgBox(message + QStringLiteral("\r\n(") + raison + ')', Plateforme::Boutons::OK);
            return QString();
        }
        return FinsDeLigneCRLF(*texte);
    } catch (const std::exception&) {
        // Reached when the read or a decoder throws, so callers get the same empty text and flag
        // as for refused plain text, but a message without a reason.
        if (illisible) *illisible = true;
        if (avec_message) Plateforme::MsgBox(message, Plateforme::Boutons::OK);
        return QString();
    }
}

} // namespace cryptageV2

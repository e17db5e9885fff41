// What the editors do beyond the write-back: Escape moves on to the next editable cell, a
// "." typed in a number box is the decimal comma, web columns are cleaned of the site's
// separators and string columns of their forbidden characters; and one value written into
// a whole column.
#include "grid/ControlTableur.h"
#include "core/modele/ClassDescAttrInternet.h"

#include "controls/ControlDate.h"
#include "controls/ControlPoint.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/Codec.h"
#include "core/Nombres.h"
#include "engine/ControlBD.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "core/OutilsHTML.h"
#include "platform/grille/GrilleFlex.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextCursor>

void ControlTableur::BrancheTouchesEditeurs() {
    for (QWidget* w : {static_cast<QWidget*>(ZoneTexte), static_cast<QWidget*>(ZoneChaine),
                       static_cast<QWidget*>(ZoneNumerique), static_cast<QWidget*>(ZoneDico),
                       static_cast<QWidget*>(ZoneAide)})
        if (w) w->installEventFilter(this);
    for (QComboBox* c : {ZoneDico, ZoneAide})
        if (c && c->lineEdit()) c->lineEdit()->installEventFilter(this);
    const auto suivant = [this] {
        m_editeurs.en_cours = false;
        int c = MSFlexGrid1->Col();
        SaisieCelluleSuivante(c);
    };
    connect(ZoneSaisieDate, &ControlDate::ChampSuivant, this, suivant);
    connect(ZonePoint, &ControlPoint::ChampSuivant, this, suivant);
    if (ZoneSaisieStock) connect(ZoneSaisieStock, &EditeurStockCellule::AttrSuivant, this, suivant);
    if (ZoneSaisieRefStock) {
        connect(ZoneSaisieRefStock, &EditeurStockCellule::AttrSuivant, this, suivant);
        connect(ZoneSaisieRefStock, &EditeurStockCellule::ChoixArticle, this, &ControlTableur::ChoixArticleStock);
    }
    connect(MSFlexGrid1, &GrilleFlex::Scroll, this, &ControlTableur::FlexGrid_Scroll);
}

bool ControlTableur::eventFilter(QObject* objet, QEvent* e) {
    // The select button grows to its pressed height.
    if (objet == ZoneSelect && e->type() == QEvent::MouseButtonPress)
        ZoneSelect->resize(ZoneSelect->width(), Twips::VersPixels(300));
    if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(objet, e);
    auto* touche = static_cast<QKeyEvent*>(e);
    // The user's decimal separator is the comma.
    if (objet == ZoneNumerique && touche->text() == QLatin1String(".")) {
        ZoneNumerique->insert(QStringLiteral(","));
        return true;
    }
    if (touche->key() == Qt::Key_Escape) {
        // Escape belongs to the editors of a text: on the row's selector it does nothing.
        if (objet == ZoneSelect) return true;
        // A refused number does not let the edit move on.
        if (objet == ZoneNumerique && NombreRefuse()) return true;
        m_editeurs.en_cours = false;
        int c = MSFlexGrid1->Col();
        SaisieCelluleSuivante(c);
        return true;
    }
    return QWidget::eventFilter(objet, e);
}

QString ControlTableur::NettoieTexteEditeur(QWidget* zone, const QString& texte) {
    const ClassAttribut* attr = Attribut(int(m_editeurs.colonne));
    if (!attr || !m_editeurs.en_cours || m_editeurs.remplissage) return texte;
    QString propre = texte;
    if (attr->DescInternet->SurInternet) propre = OutilsHTML::NettoieSaisie(propre, false);
    if (zone == ZoneChaine)
        for (const QChar c : attr->CarInterdits) propre.remove(c, Qt::CaseSensitive);
    // What the table's file cannot hold is not taken, typed or pasted, and the user is told.
    const QString tape = propre;
    propre = Codec::SansNonAnsi(tape);
    const auto dit = qScopeGuard([&] {
        if (propre != tape && G_Table) ControlBD::RefuseCaractere(tape, *G_Table, attr, m_editeurs.ligne);
    });
    if (propre == texte) return texte;
    // The caret stays where it was, or at the end of a text now shorter.
    if (zone == ZoneChaine) {
        const int pos = ZoneChaine->cursorPosition();
        ZoneChaine->setText(propre);
        ZoneChaine->setCursorPosition(std::min<int>(pos, int(propre.size())));
    } else if (zone == ZoneTexte) {
        const int pos = ZoneTexte->textCursor().position();
        ZoneTexte->setPlainText(propre);
        QTextCursor curseur = ZoneTexte->textCursor();
        curseur.setPosition(std::min<int>(pos, int(propre.size())));
        ZoneTexte->setTextCursor(curseur);
    } else if (auto* combo = qobject_cast<QComboBox*>(zone); combo && combo->lineEdit()) {
        const int pos = combo->lineEdit()->cursorPosition();
        combo->setEditText(propre);
        combo->lineEdit()->setCursorPosition(std::min<int>(pos, int(propre.size())));
    }
    return propre;
}

void ControlTableur::PutValColonne(const QString& nom_attr, const QString& val_attr) {
    GrilleFlex* g = MSFlexGrid1;
    if (g->Rows() < 1) return;
    const auto* trouve = G_Table ? G_Table->ListeAttribut.Find(nom_attr) : nullptr;
    if (!trouve || !*trouve || (*trouve)->indice >= g->Cols()) {
        Plateforme::MsgBox(QStringLiteral("Erreur PutValColonne"), Plateforme::Boutons::OK, QStringLiteral("Attention"));
        return;
    }
    DeselectTout();
    g->SetCol((*trouve)->indice);
    LotSsTotaux ss_totaux(*this);
    for (int r = 1; r < g->Rows(); ++r) {
        g->SetRow(r);
        g->SetText(val_attr);
        CalculeFormulesLigne(false);
    }
    G_DonneesModifies = true;
}

#include "controls/ControlCheckList.h"

#include "platform/Twips.h"

#include <QListWidget>
#include <QResizeEvent>

namespace {
ControlCheckList::SourceValeurs& Source() {
    static ControlCheckList::SourceValeurs source;
    return source;
}
} // namespace

void ControlCheckList::InstalleSource(SourceValeurs source) { Source() = std::move(source); }

ControlCheckList::ControlCheckList(QWidget* parent) : QWidget(parent), ListValeurs(new QListWidget(this)) {
    ListValeurs->setObjectName(QStringLiteral("ListValeurs"));
    ListValeurs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListValeurs->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(ListValeurs, &QListWidget::itemChanged, this, [this] {
        if (!m_remplissage) emit Modification();
    });
}

void ControlCheckList::Initialisation(const QString& nom_table, const QString& nom_attr, int largeur, int hauteur) {
    const QStringList valeurs = Source() ? Source()(nom_table, nom_attr) : QStringList();
    m_remplissage = true;
    ListValeurs->clear();
    for (const QString& v : valeurs) {
        auto* item = new QListWidgetItem(v, ListValeurs);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    m_remplissage = false;
    m_taille = Twips::TailleVersPixels(largeur, hauteur);
    resize(m_taille);
    ListValeurs->setGeometry(rect());
    updateGeometry();
}

void ControlCheckList::Verrouille(bool Etat) { ListValeurs->setEnabled(!Etat); }

void ControlCheckList::InitValeurs(const QString& val_attr) {
    const QStringList morceaux = val_attr.split(';');
    m_remplissage = true;
    for (int i = 0; i < ListValeurs->count(); ++i) {
        QListWidgetItem* item = ListValeurs->item(i);
        item->setCheckState(morceaux.contains(item->text(), Qt::CaseSensitive) ? Qt::Checked : Qt::Unchecked);
    }
    m_remplissage = false;
}

QString ControlCheckList::GetValeurs() const {
    QStringList coches;
    for (int i = 0; i < ListValeurs->count(); ++i)
        if (ListValeurs->item(i)->checkState() == Qt::Checked) coches << ListValeurs->item(i)->text();
    return coches.join(';');
}

void ControlCheckList::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    ListValeurs->setGeometry(rect());
}

QSize ControlCheckList::sizeHint() const {
    return (m_taille.isValid() ? m_taille : ListValeurs->sizeHint()).expandedTo(minimumSizeHint());
}

QSize ControlCheckList::minimumSizeHint() const {
    const int ligne = ListValeurs->fontMetrics().height() + 4;
    return QSize(ListValeurs->fontMetrics().averageCharWidth() * 6 + ligne, ligne + 2 * ListValeurs->frameWidth());
}

#pragma once
// The stock of the run: the description the parameter file gave and the quantities of
// every article, computed again from the stock table and the document tables each time the
// stock table is shown with a refresh. Nothing of it is written.
#include "business/ClassArticleStock.h"
#include "core/Collection.h"

#include <QStringList>
#include <memory>

class ClassDescStock;
class ClassTableImputStock;

class ClassStock {
public:
    using ListeArticlesStock = Collection<std::shared_ptr<ClassArticleStock>>;

    std::shared_ptr<ClassDescStock> DescStock;
    // The last computation's articles by reference (letter case ignored); null before the first.
    std::shared_ptr<ListeArticlesStock> ListeArticles;

    // Recomputes everything when stock management is on.
    void Initialisation();
    // The description in force: this stock's, else the one the parameter file gave.
    ClassDescStock* Description() const;
    // The article of a reference, or null.
    ClassArticleStock* Article(const QString& reference) const;

private:
    // The references found more than once, ", "-joined.
    QString ChargeTableStock();
    void ImputeTableDocuments(const QString& code, const ClassTableImputStock& desc);
    bool AjouteArticle(const QString& reference, const QString& date1, const QString& qte1, const QList<double>& ss1,
                       const QString& date2, const QString& qte2, const QList<double>& ss2);
    // The article a document line names, its style tags left out; null for none (the line
    // is then ignored).
    ClassArticleStock* ImputeQte(QStringView reference) const;
    // The description's faults, said once in the run: unknown tables, more than ten
    // sub-quantities (the first ten are kept).
    void VerifieDescription();

    bool m_description_verifiee = false;
};

// The run's one stock (frmMain.G_Stock in the main window's terms).
ClassStock& G_Stock();

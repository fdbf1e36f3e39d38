#pragma once

#include "platform/Edition.h"
#include "platform/NumberFormat.h"
#include "project/Project.h"

#include <QImage>
#include <QString>

#include <functional>

class Catalogue;
class WordDocument;

// The distributor's numbers printed in the order form's contact table.
struct DistributorContacts {
    QString telephone;
    QString fax;
};

// What the order form reads and where it writes: the document, at whose insertion point it
// writes; the project; the catalogue (its reports query MS_QOt); the edition, which tells where
// the indoor units of a system are kept; the number format of the accessories' quantities; the
// order form's picture (Bmp/vormak_z.bmp; a null picture leaves its cell empty); and the
// distributor's numbers.
struct OrderContext {
    WordDocument& document;
    const Project& project;
    Catalogue& catalogue;
    EditionId edition;
    NumberFormat numbers;
    QImage formPicture;
    DistributorContacts distributor;
};

// The order form, written at the insertion point of a set-up document whose table counter is
// TableCount (raised by one for every table it adds): the heading with the picture, "З А К А З"
// and the dealer's cell; the contact table; the request table; the items table (a header row and
// one row per line of OrderItemList); the signature table. One empty paragraph stands between
// the tables. Catalogue errors (CatalogueError) and a quantity that is not a number (UserError)
// reach the caller.
void ZakazObr(OrderContext& context, int& TableCount);

// The whole order document: the page set-up of the reports (A4, margins of 40 pt, portrait, 3 pt
// before and after paragraphs), then the order form; the progress bar's position (50) before
// the form is written.
void WriteOrderDocument(OrderContext& context, const std::function<void(int position)>& progress);

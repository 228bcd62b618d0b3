// The floor of the servo results window's list: what showing the evaluated systems must at least do, with
// SQLite's C calls and a plain QTreeWidget.
//
// What it does, as the window does it: reads the rows of the window's statement (its columns, condition and
// order) from the catalog file, through a connection kept open with the program's page cache that holds the
// Systems table as the program's does after the search; takes each row's pass class from its five pass flags,
// leaves failing rows out unless all are shown, and makes its five margin texts by the program's own
// formatting; fills a tree widget of the list's size with the same six column headings, the first column
// stretched, the margins right-aligned and each of their columns sized to its contents once the rows are in
// (as wide as the window's), each row's texts in black on its band colour (one shared brush per colour); shows
// it and paints it once.
// What it does not do: the window around the list (header strip, legend, buttons), the motor filters (the
// benchmark sets none), the row keys and the key index, the selection of the mechanism's stored row.
#include "bench/search/ResultsListFloor.h"

#include "common/texts/LanguageStrings.h"
#include "search/sizing/ServoResults.h"

#include <QHeaderView>
#include <QTreeWidget>

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <memory>

namespace bench {

namespace {

// The columns the window's statement reads, in this order.
enum Column { SystemName, Tp, Tc, N, J, Foldback, RatioTc, RatioTp, RatioN, RatioPower, RatioJ, PowerRequired };
const char *const kColumns = "SystemName, logMarratSvTp, logMarratSvTc, logMarratSvN, logMarratSvJ, "
                             "logValidAmpFoldback, sngRatioTc, sngRatioTp, sngRatioN, sngRatioPower, sngRatioJ, "
                             "sngPowerRequired";

// The floor's connection to the catalog, kept for the process.
sqlite3 *&Catalog()
{
    static sqlite3 *db = nullptr;
    return db;
}

QVariant Figure(sqlite3_stmt *row, int column)
{
    return sqlite3_column_type(row, column) == SQLITE_NULL ? QVariant() : QVariant(sqlite3_column_double(row, column));
}

bool Flag(sqlite3_stmt *row, int column) { return sqlite3_column_int(row, column) != 0; }

} // namespace

std::unique_ptr<QTreeWidget> ResultsListFloorMade(QSize size)
{
    auto list = std::make_unique<QTreeWidget>();
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setHeaderLabels({QStringLiteral("System - Motor / Amplifier"), QStringLiteral("Cont. Tq."),
                           QStringLiteral("Peak Tq."), QStringLiteral("Max Speed"), QStringLiteral("Power"),
                           QStringLiteral("JI/Jm")});
    QHeaderView *header = list->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < 6; ++column)
        list->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    list->resize(size);
    return list;
}

bool ResultsListFloorOpen(const std::string &catalogPath, std::string &error)
{
    sqlite3 *&db = Catalog();
    if (!db &&
        sqlite3_open_v2(catalogPath.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        sqlite3_close(db);
        db = nullptr;
        return false;
    }
    // The program's page cache, and the Systems table's pages in it.
    if (sqlite3_exec(db, "PRAGMA cache_size=-32768; SELECT count(sngRatioTc), count(SystemName) FROM Systems", nullptr,
                     nullptr, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    return true;
}

bool ResultsListFloorFill(QTreeWidget &list, const QString &sql, bool showAll, std::string &error)
{
    const QString from = QStringLiteral(" FROM Systems WHERE ");
    const QByteArray statementText =
        (QStringLiteral("SELECT ") + QLatin1String(kColumns) + sql.mid(sql.indexOf(from))).toUtf8();
    sqlite3_stmt *row = nullptr;
    if (!Catalog() || sqlite3_prepare_v2(Catalog(), statementText.constData(), -1, &row, nullptr) != SQLITE_OK) {
        error = Catalog() ? sqlite3_errmsg(Catalog()) : "the floor's catalog is not open";
        return false;
    }
    list.clear(); // before the new rows are made, as the window empties its list first
    const QBrush black(Qt::black);
    std::map<std::int32_t, QBrush> bands;
    const QString noPower = texts::LoadLanguageString(3752);
    QList<QTreeWidgetItem *> items;
    while (sqlite3_step(row) == SQLITE_ROW) {
        const search::ResultClass kind = search::ClassOf(
            {Flag(row, Tp), Flag(row, Tc), Flag(row, N), Flag(row, J), Flag(row, Foldback)});
        if (kind == search::ResultClass::Fail && !showAll)
            continue;
        QStringList texts = {QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(row, SystemName)))};
        if (sqlite3_column_type(row, RatioTc) == SQLITE_NULL) { // not evaluated: no figures
            texts << QString() << QString() << QString() << QString() << QString();
        } else {
            texts << search::MarginText(Figure(row, RatioTc)) << search::MarginText(Figure(row, RatioTp))
                  << search::MarginText(Figure(row, RatioN)) << search::MarginText(Figure(row, RatioPower))
                  << search::InertiaRatioText(Figure(row, RatioJ));
            if (sqlite3_column_type(row, PowerRequired) != SQLITE_NULL &&
                static_cast<float>(sqlite3_column_double(row, PowerRequired)) == 0.0f)
                texts[4] = noPower;
        }
        const std::int32_t colour = search::BandColor(kind);
        auto band = bands.find(colour);
        if (band == bands.end()) // the stored colour code is 0x00BBGGRR
            band = bands.emplace(colour, QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF)).first;
        auto *item = new QTreeWidgetItem(texts);
        for (int column = 0; column < 6; ++column) {
            item->setForeground(column, black);
            item->setBackground(column, band->second);
            if (column > 0)
                item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        }
        items.append(item);
    }
    sqlite3_finalize(row);
    list.addTopLevelItems(items);
    for (int column = 1; column < 6; ++column)
        list.resizeColumnToContents(column);
    return true;
}

} // namespace bench

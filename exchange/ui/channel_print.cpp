/*
 * Lays out and paints the channel card and the settings pages on a QPrinter, either one the caller
 * supplies or one set up here to write a PDF. PrintChannelPlan measures first: it turns the
 * channels into text rows, fits the column widths and gives each settings group a page, a column
 * and a height, so the page count is known before the first footer is drawn. It then paints the
 * channel pages, followed by the settings pages, each inside the frame from DrawFrame. Measuring
 * and painting repeat the same line arithmetic, so a change of spacing has to be made in both.
 */
#include "exchange/ui/channel_print.h"

#include "exchange/channel_card.h"
#include "memory/eeprom.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <memory>
#include <numeric>

namespace {

// In points, so the pixel size of the text, and every measure taken from it, follows the printer's
// resolution.
constexpr qreal kFontPoints = 8.0;

struct Page {
    QRect area; // the paintable rectangle, in device pixels
    // Both are derived from the font in PrintChannelPlan; pad spaces the frame and also insets the
    // text of each table cell.
    int lineHeight = 0;
    int pad = 0;
};

// File name and date above, page number below; returns the rectangle left for the content.
QRect DrawFrame(QPainter& p, const Page& page, const QString& title, const QString& fileName,
                const QDate& date, int number, int count) {
    const QRect a = page.area;
    QFont bold = p.font();
    bold.setBold(true);
    // The bold font is only for the title: restore() brings back the caller's font for the date
    // and the page number.
    p.save();
    p.setFont(bold);
    p.drawText(QRect(a.left(), a.top(), a.width(), page.lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
               title + QStringLiteral(" \u2013 ") + fileName);
    p.restore();
    p.drawText(QRect(a.left(), a.top(), a.width(), page.lineHeight), Qt::AlignRight | Qt::AlignVCenter,
               QLocale::system().toString(date, QLocale::ShortFormat));
    const int ruleY = a.top() + page.lineHeight + page.pad;
    p.drawLine(a.left(), ruleY, a.right(), ruleY);
    p.drawText(QRect(a.left(), a.bottom() - page.lineHeight, a.width(), page.lineHeight), Qt::AlignCenter,
               QCoreApplication::translate("ChannelCard", "Page %1 of %2").arg(number).arg(count));
    // Content starts three pads below the header line and ends two pads above the footer.
    // PrintChannelPlan computes the same rectangle by itself to paginate, so the two formulas must
    // stay equal.
    return QRect(a.left(), ruleY + page.pad * 2, a.width(),
                 a.bottom() - page.lineHeight - page.pad * 2 - (ruleY + page.pad * 2));
}

// Column widths that hold every text of each column, scaled down if the total is too wide.
std::vector<int> ColumnWidths(const QFontMetrics& fm, const std::vector<QStringList>& rows, int columns,
                              int available, int pad) {
    std::vector<int> widths(columns, 0);
    // Rows may be shorter than `columns`; a column without text keeps width 0. Each text gets a
    // pad on both sides, which DrawRow takes off again.
    for (const QStringList& row : rows)
        for (int c = 0; c < columns && c < row.size(); ++c)
            widths[c] = std::max(widths[c], fm.horizontalAdvance(row[c]) + 2 * pad);
    int total = 0;
    for (int w : widths)
        total += w;
    // Scales in proportion, rounding down so the sum stays within `available`: 300, 500 and 200 in
    // 800 become 240, 400 and 160.
    if (total > available && total > 0)
        for (int& w : widths)
            w = w * available / total;
    return widths;
}

// Row 0 holds the captions and the channels follow from row 1. PrintChannelPlan relies on this
// when it counts channels and picks the first row of a page.
std::vector<QStringList> ChannelRows(const CEeprom& eeprom) {
    std::vector<QStringList> rows;
    rows.push_back({QCoreApplication::translate("ChannelCard", "CH"),
                    QCoreApplication::translate("ChannelCard", "Name"),
                    QCoreApplication::translate("ChannelCard", "Rx MHz"),
                    QCoreApplication::translate("ChannelCard", "Tx MHz"),
                    QCoreApplication::translate("ChannelCard", "Shift"),
                    QCoreApplication::translate("ChannelCard", "Squelch"),
                    QCoreApplication::translate("ChannelCard", "Power"),
                    QCoreApplication::translate("ChannelCard", "Bandwidth"),
                    QCoreApplication::translate("ChannelCard", "Skip"),
                    QCoreApplication::translate("ChannelCard", "Step")});
    for (const ChannelCardRow& card : ChannelCardRows(eeprom)) {
        QStringList row;
        for (const std::string& text : card)
            row << QString::fromStdString(text);
        rows.push_back(row);
    }
    return rows;
}

// Draws one row of cells from left to right and stops at the shorter of `row` and `widths`, so a
// short row leaves its last columns blank.
void DrawRow(QPainter& p, const QStringList& row, const std::vector<int>& widths, int x, int y, int height,
             int pad) {
    for (std::size_t c = 0; c < widths.size() && int(c) < row.size(); ++c) {
        p.drawText(QRect(x + pad, y, widths[c] - 2 * pad, height), Qt::AlignLeft | Qt::AlignVCenter,
                   row[int(c)]);
        x += widths[c];
    }
}

// A settings group placed on a page: which page, which column, where.
struct Placed {
    const SettingsGroup* group;
    int page;
    int column;
    int y;
};

// Must add up exactly what the settings loop of PrintChannelPlan advances, or groups would overlap
// or break too early. With a line of 30, a group with one titled section of four rows takes 40 +
// 30 + 120 + 30 = 220.
int GroupHeight(const SettingsGroup& g, int line) {
    int h = line + line / 3; // title
    for (const SettingsSection& s : g.sections)
        h += (s.title.isEmpty() ? 0 : line) + int(s.rows.size()) * line;
    return h + line; // gap below
}

} // namespace

bool PrintChannelPlan(QPrinter& printer, const CEeprom& eeprom, const std::vector<SettingsGroup>& groups,
                      const QString& fileName, const QDate& date) {
    QPainter p;
    if (!p.begin(&printer))
        return false;
    QFont font = p.font();
    font.setPointSizeF(kFontPoints);
    p.setFont(font);
    const QFontMetrics fm = p.fontMetrics();
    Page page;
    // Only the size of the paintable rectangle is used: the painter's origin already lies at its
    // top left corner, inside the margins.
    page.area = QRect(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    // A line is 1.3 times the font height, so a height of 20 gives lines of 26 and a pad of 4. The
    // pad is kept at 1 or more for very small fonts.
    page.lineHeight = fm.height() * 13 / 10;
    page.pad = std::max(1, fm.height() / 5);
    const QString name = fileName.isEmpty() ? QStringLiteral("Untitled.dat") : fileName;

    // The content area is the same on every page; measure it once on a throw-away frame.
    const QRect content = [&] {
        // Same sums as in DrawFrame. For an area from 0 to 999, a line of 40 and a pad of 5, the
        // content starts at 55 and is 894 high in both.
        const int top = page.area.top() + page.lineHeight + page.pad * 3;
        const int bottom = page.area.bottom() - page.lineHeight - page.pad * 2;
        return QRect(page.area.left(), top, page.area.width(), bottom - top);
    }();

    const std::vector<QStringList> rows = ChannelRows(eeprom);
    // The captions print bold: measured so, they are never cut.
    QFont boldFont = font;
    boldFont.setBold(true);
    std::vector<int> widths = ColumnWidths(fm, rows, kCardColumnCount, content.width(), page.pad);
    const std::vector<int> captionWidths = ColumnWidths(QFontMetrics(boldFont, &printer), {rows[0]},
                                                        kCardColumnCount, content.width(), page.pad);
    for (std::size_t c = 0; c < widths.size(); ++c)
        widths[c] = std::max(widths[c], captionWidths[c]);
    // A card is read across: a gap of one line height between columns where the page has room.
    const int natural = std::accumulate(widths.begin(), widths.end(), 0);
    // If ten columns take 900 of 1000 pixels, each gets (1000 - 900) / 10 = 10 more, but never
    // more than the font height. A full or overfull table gives no positive value and is left as
    // it is.
    const int spare = std::min(fm.height(), (content.width() - natural) / int(widths.size()));
    if (spare > 0)
        for (int& w : widths)
            w += spare;
    // One line of each page goes to the captions. A content height of 1000 with lines of 40 leaves
    // 24 rows, so 50 channels need (50 + 23) / 24 = 3 pages. Without channels there is still one
    // page, for the note that none is in use.
    const int rowsPerPage = std::max(1, content.height() / page.lineHeight - 1);
    const int channelCount = int(rows.size()) - 1;
    const int channelPages = std::max(1, (channelCount + rowsPerPage - 1) / rowsPerPage);

    const int gap = page.lineHeight * 2;
    const int columnWidth = (content.width() - gap) / 2;
    std::vector<Placed> placed;
    int settingsPage = 0, column = 0, y = 0;
    // Groups fill the left column, then the right, then the next page, and are not split. With a
    // height of 1000, groups of 600, 500 and 300 land at the top of column 0, the top of column 1
    // and at 500 in column 1. The y > 0 test keeps a group taller than the page from leaving an
    // empty column before it.
    for (const SettingsGroup& g : groups) {
        const int h = GroupHeight(g, page.lineHeight);
        if (y > 0 && y + h > content.height()) {
            y = 0;
            if (++column == 2) {
                column = 0;
                ++settingsPage;
            }
        }
        placed.push_back({&g, settingsPage, column, y});
        y += h;
    }
    // settingsPage is the index of the last settings page, hence the + 1; with no groups at all,
    // one settings page is still counted and printed.
    const int pageCount = channelPages + settingsPage + 1;

    for (int n = 0; n < channelPages; ++n) {
        // begin() has already opened the first page; calling newPage() for it would leave a blank
        // sheet in front.
        if (n > 0)
            printer.newPage();
        const QRect area = DrawFrame(p, page, QCoreApplication::translate("ChannelCard", "TQ-7440 channels"),
                                     name, date, n + 1, pageCount);
        QFont bold = font;
        bold.setBold(true);
        p.setFont(bold);
        DrawRow(p, rows[0], widths, area.left(), area.top(), page.lineHeight, page.pad);
        p.setFont(font);
        int rowY = area.top() + page.lineHeight;
        p.drawLine(area.left(), rowY, area.right(), rowY);
        const int first = 1 + n * rowsPerPage;
        for (int r = first; r < std::min(int(rows.size()), first + rowsPerPage); ++r) {
            // Shades the second, fourth and so on row of each page. The fill comes before DrawRow,
            // which would otherwise be painted over.
            if ((r - first) % 2 == 1)
                p.fillRect(QRect(area.left(), rowY, area.width(), page.lineHeight), QColor(235, 235, 235));
            DrawRow(p, rows[r], widths, area.left(), rowY, page.lineHeight, page.pad);
            rowY += page.lineHeight;
        }
        if (channelCount == 0)
            p.drawText(QRect(area.left(), rowY, area.width(), page.lineHeight),
                       Qt::AlignLeft | Qt::AlignVCenter,
                       QCoreApplication::translate("ChannelCard", "No channel is in use."));
    }

    for (int n = 0; n <= settingsPage; ++n) {
        printer.newPage();
        const QRect area = DrawFrame(p, page, QCoreApplication::translate("ChannelCard", "TQ-7440 settings"),
                                     name, date, channelPages + n + 1, pageCount);
        for (const Placed& pl : placed) {
            if (pl.page != n)
                continue;
            const int x = area.left() + pl.column * (columnWidth + gap);
            int gy = area.top() + pl.y;
            QFont bold = font;
            bold.setBold(true);
            p.setFont(bold);
            p.drawText(QRect(x, gy, columnWidth, page.lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                       pl.group->title);
            gy += page.lineHeight;
            p.drawLine(x, gy, x + columnWidth, gy);
            gy += page.lineHeight / 3;
            for (const SettingsSection& s : pl.group->sections) {
                if (!s.title.isEmpty()) {
                    p.setFont(bold);
                    p.drawText(QRect(x, gy, columnWidth, page.lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                               s.title);
                    gy += page.lineHeight;
                }
                p.setFont(font);
                // Widths are fitted for each section separately, to its longest row, so columns
                // line up within a section but not across sections.
                int columns = 0;
                for (const QStringList& row : s.rows)
                    columns = std::max(columns, int(row.size()));
                const std::vector<int> w = ColumnWidths(fm, s.rows, columns, columnWidth, page.pad);
                for (const QStringList& row : s.rows) {
                    DrawRow(p, row, w, x, gy, page.lineHeight, page.pad);
                    gy += page.lineHeight;
                }
            }
        }
    }
    // Ends the painting explicitly, so that its result can be returned and the output is complete
    // before ExportChannelPdf looks for the file.
    return p.end();
}

bool ExportChannelPdf(const QString& path, const CEeprom& eeprom, const std::vector<SettingsGroup>& settings,
                      const QString& fileName, const QDate& date) {
    // All printer settings are made before PrintChannelPlan, because that call begins painting and
    // measures the page from them.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(SystemPageSize());
    printer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    printer.setDocName(fileName);
    printer.setCreator(QStringLiteral("tq7440"));
    if (!PrintChannelPlan(printer, eeprom, settings, fileName, date))
        return false;
    // Painting alone does not count as success: a regular file must also be there at `path`.
    return QFileInfo(path).isFile();
}

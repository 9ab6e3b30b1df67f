#include "editing/ui/channel_cell_delegate.h"

#include "channel_list/column_text.h"
#include "memory/channel_fields.h"
#include "memory/eeprom.h"
#include "ui/channel_field_widgets.h"
#include "ui/current_item_frame.h"
#include "ui/value_texts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTextLayout>
#include <QTimer>

namespace {
// Far more than the distinct texts of a full table; only a guard against unbounded growth.
constexpr qsizetype kMaxLayouts = 20000;
} // namespace

ChannelCellDelegate::ChannelCellDelegate(const CEeprom& eeprom, QAbstractItemView* view)
    : QStyledItemDelegate(view), eeprom_(eeprom), view_(view) {}

QWidget* ChannelCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                           const QModelIndex& index) const {
    const std::optional<ChannelField> field = FieldOfColumn(index.column());
    if (!field)
        return nullptr;
    const QString caption = ColumnCaption(kChannelColumns[index.column()].caption);
    QWidget* editor = nullptr;
    if (IsTableField(*field)) {
        auto* combo = new QComboBox(parent);
        FillFieldCombo(combo, *field);
        editor = combo;
    } else {
        auto* edit = new QLineEdit(parent);
        edit->setAlignment(Qt::AlignCenter); // as the list shows the text
        if (*field == ChannelField::Name)
            MakeNameEdit(edit);
        else
            MakeMHzEdit(edit, *field == ChannelField::Frequency ? kFrequencyTextLength : kOffsetTextLength);
        editor = edit;
    }
    editor->setObjectName(QStringLiteral("cellEditor"));
    editor->setAccessibleName(caption);
    // On Linux a drop-down list's accessible name is its value, and a cell editor has no label to
    // name it: the description carries the column's caption.
    editor->setAccessibleDescription(caption);
    return editor;
}

void ChannelCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const std::optional<ChannelField> field = FieldOfColumn(index.column());
    if (!field)
        return;
    // An empty channel shows what it will become: the editor's new-channel values.
    ChannelRecord record = eeprom_.channels.at(index.row());
    if (record.isEmpty())
        record = NewChannelDefaults();
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        combo->setCurrentIndex(FieldIndex(record, *field));
        return;
    }
    auto* edit = static_cast<QLineEdit*>(editor);
    if (*field == ChannelField::Name)
        edit->setText(
            QString::fromLatin1(record.nameView().data(), qsizetype(record.nameView().size())).trimmed());
    else
        edit->setText(MHzText(*field == ChannelField::Frequency ? record.frequency : record.offset));
    edit->selectAll();
}

void ChannelCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                       const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        model->setData(index, combo->currentIndex());
    else
        model->setData(index, static_cast<QLineEdit*>(editor)->text());
}

void ChannelCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    // What the style's item drawing does for a centred one-line cell, without its per-cell text
    // layout, which made repainting the list after a paste or a sort the slowest part of it.
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (option.state & QStyle::State_Active) ? QPalette::Active
                                                                               : QPalette::Inactive;
    QColor pen = option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    if (selected) {
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
    } else {
        const QVariant background = index.data(Qt::BackgroundRole);
        if (background.isValid())
            painter->fillRect(option.rect, background.value<QColor>());
        const QVariant foreground = index.data(Qt::ForegroundRole);
        if (foreground.isValid())
            pen = foreground.value<QColor>();
    }
    const QString display = index.data(Qt::DisplayRole).toString();
    if (!display.isEmpty()) {
        if (layoutHeight_ == 0 || layoutFont_ != option.font || layouts_.size() > kMaxLayouts) {
            layouts_.clear();
            layoutFont_ = option.font;
            layoutHeight_ = qRound(QFontMetricsF(option.font).height());
            layoutAscent_ = QFontMetricsF(option.font).ascent();
        }
        auto found = layouts_.find(display);
        if (found == layouts_.end()) {
            QStaticText layout(display);
            layout.setTextFormat(Qt::PlainText);
            layout.prepare(QTransform(), option.font);
            QTextLayout line(display, option.font);
            line.beginLayout();
            QTextLine first = line.createLine();
            first.setLineWidth(1e6);
            line.endLayout();
            const qreal ascent = first.ascent();
            found = layouts_.insert(display, {layout, ascent});
        }
        // Placed as the style places its text: centred across, whole pixels down; and on the
        // font's baseline, so that a text drawn in a fallback font (the Japanese "ワイド") sits on
        // the same line as its row's other cells.
        const QSizeF size = found->text.size();
        const int height = layoutHeight_;
        const QPointF at(option.rect.x() + (option.rect.width() - size.width()) / 2,
                         option.rect.y() + (option.rect.height() - height) / 2 +
                             qRound(layoutAscent_ - found->ascent));
        const bool clip = size.width() > option.rect.width() || height > option.rect.height();
        painter->save();
        if (clip)
            painter->setClipRect(option.rect, Qt::IntersectClip);
        painter->setFont(option.font);
        painter->setPen(pen);
        painter->drawStaticText(at, found->text);
        painter->restore();
    }
    DrawCurrentItemFrame(painter, option);
}

bool ChannelCellDelegate::eventFilter(QObject* watched, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(watched);
    if (editor && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            const QModelIndex current = view_->currentIndex();
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            // After the store, which may have put an empty channel in use and so unlocked cells.
            QPointer<QAbstractItemView> view(view_);
            const QPersistentModelIndex from(current);
            QTimer::singleShot(0, view_, [this, view, from, key] {
                if (view && from.isValid())
                    EditNext(from, key == Qt::Key_Tab);
            });
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

void ChannelCellDelegate::EditNext(const QModelIndex& from, bool forward) const {
    const QAbstractItemModel* model = from.model();
    const int columns = model->columnCount();
    const int cells = model->rowCount() * columns;
    int cell = from.row() * columns + from.column();
    for (int n = 1; n < cells; ++n) {
        cell = (cell + (forward ? 1 : cells - 1)) % cells;
        const QModelIndex next = model->index(cell / columns, cell % columns);
        if (next.flags() & Qt::ItemIsEditable) {
            view_->setCurrentIndex(next);
            view_->edit(next);
            return;
        }
    }
}

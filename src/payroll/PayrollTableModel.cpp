/*
 * Presents a PayrollRun as a flat Qt table: the run's own columns, the output figures, a message
 * column, optional comparison columns, and one extra totals row after the data rows. Cell edits,
 * added or deleted rows and sorts are wrapped in QUndoCommand subclasses pushed onto the window's
 * undo stack. Their redo and undo call back into ApplyCell, ApplyInsert, ApplyTake and ApplyOrder,
 * which change the run and emit the model's signals. Each of these also re-signals the totals row
 * and emits FiguresChanged, so totals and summary follow every change, undone or redone.
 */
#include "payroll/PayrollTableModel.h"

#include "platform/Translation.h"

#include <QBrush>
#include <QFont>
#include <QPalette>
#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>
#include <cmath>

namespace salvero::payroll {
namespace {

// A row's message or error, which the calculations word in English, in the interface's language: the
// windows' own messages as the windows show them, a year's missing figures named in the language.
QString RowText(const std::string& text) {
    return TrRefusal(QString::fromStdString(text));
}

// The totals row stands out in bold, in this year's columns and in the compared year's alike.
QVariant TotalsFont(bool totals) {
    // An empty QVariant for an ordinary row leaves the view's default font.
    if (!totals)
        return {};
    QFont bold;
    bold.setBold(true);
    return bold;
}

// Holds both texts of the cell: redo writes the new one and undo the old one through ApplyCell.
// QUndoStack::push runs redo at once, and that first redo is what applies the clerk's edit.
class SetCellCommand final : public QUndoCommand {
public:
    SetCellCommand(PayrollTableModel& model, int row, int column, std::string before, std::string after)
        : QUndoCommand(Tr("Change a cell")), m_model(model), m_row(row), m_column(column),
          m_before(std::move(before)), m_after(std::move(after)) {}
    void redo() override { m_model.ApplyCell(m_row, m_column, m_after); }
    void undo() override { m_model.ApplyCell(m_row, m_column, m_before); }

private:
    PayrollTableModel& m_model;
    int m_row;
    int m_column;
    std::string m_before;
    std::string m_after;
};

// The first redo inserts an empty RunRow, for which ApplyInsert asks the run for a fresh row. Undo
// takes the row out and keeps it, so a later redo puts back that same row with its cells and
// results rather than a blank one.
class AddRowCommand final : public QUndoCommand {
public:
    AddRowCommand(PayrollTableModel& model, int at) : QUndoCommand(Tr("Add a row")), m_model(model), m_at(at) {}
    void redo() override {
        if (m_row) {
            m_model.ApplyInsert(m_at, std::move(*m_row));
            // Emptied after the kept row is moved back, so the optional holds a row only between
            // an undo and the next redo.
            m_row.reset();
        } else {
            m_model.ApplyInsert(m_at, RunRow{});
        }
    }
    void undo() override { m_row = m_model.ApplyTake(m_at); }

private:
    PayrollTableModel& m_model;
    int m_at;
    std::optional<RunRow> m_row;
};

// The rows are sorted ascending once. Redo takes them from the highest index down, so each take
// leaves the lower indices still pointing at their rows; for rows {2, 5} it takes 5 and then 2,
// and m_taken is [row 5, row 2].
class DeleteRowsCommand final : public QUndoCommand {
public:
    DeleteRowsCommand(PayrollTableModel& model, std::vector<int> rows)
        : QUndoCommand(Tr("Delete rows")), m_model(model), m_rows(std::move(rows)) {
        std::sort(m_rows.begin(), m_rows.end());
    }
    void redo() override {
        // Cleared because redo runs again after every undo, and each run must fill m_taken from
        // empty.
        m_taken.clear();
        for (auto it = m_rows.rbegin(); it != m_rows.rend(); ++it)
            m_taken.push_back(m_model.ApplyTake(*it));
    }
    void undo() override {
        // Taken from the last to the first: put back from the first to the last.
        for (std::size_t i = 0; i < m_rows.size(); ++i)
            m_model.ApplyInsert(m_rows[i], std::move(m_taken[m_rows.size() - 1 - i]));
        m_taken.clear();
    }

private:
    PayrollTableModel& m_model;
    std::vector<int> m_rows;
    std::vector<RunRow> m_taken;
};

// m_order[i] is the old index of the row that ends up at position i. Undo applies the inverse,
// back[m_order[i]] = i; for order [2, 0, 1] the rows become [r2, r0, r1], back is [1, 2, 0], and
// applying it gives [r0, r1, r2] again.
class SortCommand final : public QUndoCommand {
public:
    SortCommand(PayrollTableModel& model, std::vector<std::size_t> order)
        : QUndoCommand(Tr("Sort")), m_model(model), m_order(std::move(order)) {}
    void redo() override { m_model.ApplyOrder(m_order); }
    void undo() override {
        std::vector<std::size_t> back(m_order.size());
        for (std::size_t i = 0; i < m_order.size(); ++i)
            back[m_order[i]] = i;
        m_model.ApplyOrder(back);
    }

private:
    PayrollTableModel& m_model;
    std::vector<std::size_t> m_order;
};

// The decimals the run shows a figure of output `index` with (a total: whole only where every figure is).
int FigureDecimals(const PayrollRun& run, std::size_t index, double figure, bool total) {
    // Whole and WholeFloored outputs show no decimals, in rows and in the totals row alike.
    switch (calculators::ShownAs(run.Calculator(), index)) {
    case calculators::Shown::Whole:
    case calculators::Shown::WholeFloored:
        return 0;
    case calculators::Shown::WholeOrCents:
        // Only row figures may drop their cents: 12.0 gives 0 decimals and 12.5 gives 2. A total
        // of such an output always shows 2, even when it is 300.0.
        return !total && figure == std::trunc(figure) ? 0 : 2;
    default:
        return 2;
    }
}

} // namespace

// The model keeps a reference to the undo stack, so the stack has to outlive it.
PayrollTableModel::PayrollTableModel(QUndoStack& undo, QObject* parent) : QAbstractTableModel(parent), m_undo(undo) {}

PayrollTableModel::~PayrollTableModel() = default;

// The reset brackets the swap of the run, so views drop every index into the old one. The stack is
// cleared after it, because its commands hold row and column numbers of the old run.
void PayrollTableModel::SetRun(std::unique_ptr<PayrollRun> run) {
    beginResetModel();
    m_run = std::move(run);
    endResetModel();
    m_undo.clear();
    emit FiguresChanged();
}

int PayrollTableModel::FirstOutputColumn() const {
    return m_run ? static_cast<int>(m_run->Columns().size()) : 0;
}

int PayrollTableModel::MessageColumn() const {
    return m_run ? FirstOutputColumn() + static_cast<int>(m_run->Calculator().outputs.size()) : 0;
}

// Example: 4 run columns and 3 outputs put the outputs at 4 to 6 and the message at 7. Comparing 2
// outputs adds columns 8 to 11 as figure and difference pairs, and LastColumn = 8 + 2 × 2 = 12 is
// the other year's error.
int PayrollTableModel::LastColumn() const {
    if (!m_run || !m_run->Compare())
        return MessageColumn();
    return FirstCompareColumn() + 2 * static_cast<int>(m_run->ComparedOutputs().size());
}

void PayrollTableModel::SetCompare(const calculators::CalculatorDef* other) {
    if (!m_run)
        return;
    beginResetModel();
    m_run->SetCompare(other);
    endResetModel();
    emit FiguresChanged();
}

int PayrollTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !m_run)
        return 0;
    // One row more than the run holds: the totals row. An empty run therefore still shows one row,
    // the totals.
    return static_cast<int>(m_run->RowCount()) + 1;
}

int PayrollTableModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid() || !m_run)
        return 0;
    return LastColumn() + 1;
}

QVariant PayrollTableModel::data(const QModelIndex& index, int role) const {
    if (!m_run || !index.isValid())
        return {};
    const int row = index.row();
    const int column = index.column();
    const bool totals = IsTotalsRow(row);
    const bool output = column >= FirstOutputColumn() && column < MessageColumn();
    // Only meaningful when `output` is true; every use of it below is behind that test.
    const auto outputIndex = static_cast<std::size_t>(column - FirstOutputColumn());
    // Every column after the message is a comparison column and is answered by CompareData.
    if (column > MessageColumn())
        return CompareData(row, column, role);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::AccessibleTextRole: {
        if (totals) {
            if (column == 0)
                return Tr("Total");
            if (output) {
                // Money in the interface's form; a figure of another kind (whole days) as the run shows it.
                if (role == Qt::DisplayRole && m_run->IsMoney(outputIndex))
                    if (const auto total = m_run->Total(outputIndex))
                        return MoneyText(*total, FigureDecimals(*m_run, outputIndex, *total, true));
                // Edit and accessible text, non-money outputs, and a money output with no total
                // all get the run's own text.
                return QString::fromStdString(m_run->ShownTotal(outputIndex));
            }
            // On the totals row, the message column counts the rows left out because of an error.
            if (column == MessageColumn() && m_run->RowsWithError() == 1)
                return Tr("1 row with an error left out");
            if (column == MessageColumn() && m_run->RowsWithError() > 1)
                return Tr("%1 rows with an error left out").arg(m_run->RowsWithError());
            return {};
        }
        const RunRow& data = m_run->Rows()[static_cast<std::size_t>(row)];
        if (column < FirstOutputColumn())
            return QString::fromStdString(data.cells[static_cast<std::size_t>(column)]);
        if (output) {
            if (role == Qt::DisplayRole && m_run->IsMoney(outputIndex))
                if (const auto figure = m_run->ShownFigure(static_cast<std::size_t>(row), outputIndex))
                    return MoneyText(*figure, FigureDecimals(*m_run, outputIndex, *figure, false));
            return QString::fromStdString(m_run->ShownOutput(static_cast<std::size_t>(row), outputIndex));
        }
        // An error wins over a message when a row has both.
        if (data.result.error)
            return RowText(*data.result.error);
        if (data.result.message)
            return RowText(*data.result.message);
        return {};
    }
    // Only a row's error gets a tooltip; a plain message does not.
    case Qt::ToolTipRole:
        if (!totals && column == MessageColumn()) {
            const RunRow& data = m_run->Rows()[static_cast<std::size_t>(row)];
            if (data.result.error)
                return RowText(*data.result.error);
        }
        return {};
    case Qt::TextAlignmentRole: {
        // Figures stand right-aligned, those typed in as well as those worked out; texts to the left.
        bool figure = output;
        if (column < FirstOutputColumn()) {
            const RunColumn& c = m_run->Columns()[static_cast<std::size_t>(column)];
            // Input columns count as figures unless the input is a Choice. Every other run column,
            // such as the id and the names, stays left-aligned.
            figure = c.role == ColumnRole::Input &&
                     m_run->Calculator().inputs[c.input].kind != calculators::InputKind::Choice;
        }
        if (figure)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    case Qt::FontRole:
        return TotalsFont(totals);
    case Qt::ForegroundRole:
        // A row's error is drawn in dark red, and only in the message column.
        if (!totals && column == MessageColumn() && m_run->Rows()[static_cast<std::size_t>(row)].result.error)
            return QBrush(Qt::darkRed);
        return {};
    default:
        return {};
    }
}

// `at` counts from the first comparison column. An even `at` is the other year's figure and an odd
// one its difference, both for compared output at / 2; at = 3 is the difference of the second
// compared output.
QVariant PayrollTableModel::CompareData(int row, int column, int role) const {
    const bool totals = IsTotalsRow(row);
    const std::vector<std::size_t> compared = m_run->ComparedOutputs();
    const int at = column - FirstCompareColumn();
    if (at >= 2 * static_cast<int>(compared.size())) {
        // The other year's error, where this year calculated.
        if (totals || (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::AccessibleTextRole &&
                       role != Qt::ForegroundRole))
            return {};
        const RunRow& data = m_run->Rows()[static_cast<std::size_t>(row)];
        // Shown only when the other year failed while this year calculated. When this year failed
        // too, its own error already stands in the message column.
        if (!data.compare.error || data.result.error)
            return {};
        if (role == Qt::ForegroundRole)
            return QBrush(Qt::darkRed);
        return RowText(*data.compare.error);
    }
    const std::size_t index = compared[static_cast<std::size_t>(at / 2)];
    const bool difference = at % 2 == 1;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::AccessibleTextRole: {
        std::optional<double> figure;
        if (totals)
            figure = difference ? m_run->DifferenceTotal(index) : m_run->CompareTotal(index);
        else
            figure = difference ? m_run->Difference(static_cast<std::size_t>(row), index)
                                : m_run->CompareFigure(static_cast<std::size_t>(row), index);
        if (!figure)
            return {};
        // Edit and accessible text take the run's own form of the amount, with no plus sign.
        if (role != Qt::DisplayRole)
            return QString::fromStdString(m_run->ShownAmount(*figure));
        // A difference says its sign: what the other year adds or takes off.
        const QString shown = MoneyText(*figure, 2);
        // A positive difference gets "+" before MoneyText's text; zero and negative differences
        // appear just as MoneyText writes them.
        return difference && *figure > 0.0 ? QStringLiteral("+") + shown : shown;
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        return TotalsFont(totals);
    default:
        return {};
    }
}

// Vertical headers number the rows from 1, and the last one says Total. Horizontal captions are
// translated through CaptionOf, while tooltips keep the run's raw column name or output key.
QVariant PayrollTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (!m_run)
        return {};
    if (orientation == Qt::Vertical) {
        if (role == Qt::DisplayRole)
            return IsTotalsRow(section) ? Tr("Total") : QString::number(section + 1);
        return {};
    }
    const auto& calc = m_run->Calculator();
    if (section < FirstOutputColumn()) {
        const RunColumn& column = m_run->Columns()[static_cast<std::size_t>(section)];
        if (role == Qt::DisplayRole)
            return Tr(CaptionOf(column.name).c_str());
        if (role == Qt::ToolTipRole) {
            if (column.role == ColumnRole::Input)
                return QStringLiteral("%1: %2").arg(QString::fromStdString(column.name),
                                                    QString::fromStdString(calc.inputs[column.input].help));
            return QString::fromStdString(column.name);
        }
        return {};
    }
    if (section < MessageColumn()) {
        const std::string& key = calc.outputs[static_cast<std::size_t>(section - FirstOutputColumn())];
        if (role == Qt::DisplayRole)
            return Tr(CaptionOf(key).c_str());
        if (role == Qt::ToolTipRole)
            return QString::fromStdString(key);
        return {};
    }
    if (section > MessageColumn()) {
        const std::vector<std::size_t> compared = m_run->ComparedOutputs();
        const int at = section - FirstCompareColumn();
        // Blank when there is no comparison or the compared calculator has no year, so a caption
        // then reads as "… in ".
        const QString year = m_run->Compare() && m_run->Compare()->year
                                 ? QString::fromUtf8(m_run->Compare()->year->Label)
                                 : QString();
        if (at >= 2 * static_cast<int>(compared.size()))
            return role == Qt::DisplayRole ? Tr("Error in %1").arg(year) : QVariant();
        const std::size_t index = compared[static_cast<std::size_t>(at / 2)];
        const QString caption = Tr(CaptionOf(calc.outputs[index]).c_str());
        if (role == Qt::DisplayRole)
            return at % 2 == 1 ? Tr("%1: difference").arg(caption) : Tr("%1 in %2").arg(caption, year);
        if (role == Qt::ToolTipRole)
            return QString::fromStdString(at % 2 == 1 ? m_run->DifferenceColumnName(index)
                                                      : m_run->CompareColumnName(index));
        return {};
    }
    if (role == Qt::DisplayRole)
        return Tr("Message or error");
    return {};
}

// Only the run's own columns of data rows are editable. Outputs, the message, comparison columns
// and the totals row stay read-only.
Qt::ItemFlags PayrollTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (m_run && index.isValid() && !IsTotalsRow(index.row()) && index.column() < FirstOutputColumn())
        f |= Qt::ItemIsEditable;
    return f;
}

bool PayrollTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Going through flags refuses the totals row and every computed column.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const std::string after = value.toString().toStdString();
    const std::string& before = m_run->Rows()[static_cast<std::size_t>(index.row())]
                                    .cells[static_cast<std::size_t>(index.column())];
    // Unchanged text is accepted without pushing an undo step.
    if (after == before)
        return true;
    // The command copies `before` when it is built, before push runs redo and overwrites the cell
    // that `before` refers to.
    m_undo.push(new SetCellCommand(*this, index.row(), index.column(), before, after));
    return true;
}

void PayrollTableModel::sort(int column, Qt::SortOrder order) {
    // Only the run's own columns and the outputs can be sorted, and only when there are at least
    // two rows.
    if (!m_run || column < 0 || column >= MessageColumn() || m_run->RowCount() < 2)
        return;
    auto sorted = m_run->SortedOrder(static_cast<std::size_t>(column), order == Qt::DescendingOrder);
    // An order that is already 0, 1, 2, … changes nothing, so no undo step is pushed.
    if (std::is_sorted(sorted.begin(), sorted.end()))
        return;
    m_undo.push(new SortCommand(*this, std::move(sorted)));
}

void PayrollTableModel::AddRow(int at) {
    // The position is clamped to the rows there are: at = 99 with 5 rows appends at 5, and at = -1
    // inserts at 0.
    if (m_run)
        m_undo.push(new AddRowCommand(*this, std::clamp(at, 0, static_cast<int>(m_run->RowCount()))));
}

void PayrollTableModel::DeleteRows(std::vector<int> rows) {
    if (!m_run)
        return;
    // Row numbers outside the data are dropped, including the totals row at RowCount. The rest are
    // sorted and deduplicated: {3, 1, 3, 7} with 5 rows becomes {1, 3}.
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [this](int r) { return r < 0 || r >= static_cast<int>(m_run->RowCount()); }),
               rows.end());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (!rows.empty())
        m_undo.push(new DeleteRowsCommand(*this, std::move(rows)));
}

// A changed row can change the totals, so both that row and the totals row, which sits at
// RowCount, are signalled.
void PayrollTableModel::RowChanged(int row) {
    emit dataChanged(index(row, 0), index(row, LastColumn()));
    const int totals = static_cast<int>(m_run->RowCount());
    emit dataChanged(index(totals, 0), index(totals, LastColumn()));
    emit FiguresChanged();
}

void PayrollTableModel::ApplyCell(int row, int column, const std::string& text) {
    m_run->SetCell(static_cast<std::size_t>(row), static_cast<std::size_t>(column), text);
    RowChanged(row);
}

// Qt needs the run changed between beginInsertRows and endInsertRows. A row with no cells is a new
// one, which the run creates; a kept row goes back with its results through InsertCalculatedRow.
void PayrollTableModel::ApplyInsert(int at, RunRow row) {
    beginInsertRows({}, at, at);
    if (row.cells.empty())
        m_run->InsertRow(static_cast<std::size_t>(at));
    else
        m_run->InsertCalculatedRow(static_cast<std::size_t>(at), std::move(row));
    endInsertRows();
    RowChanged(at);
}

RunRow PayrollTableModel::ApplyTake(int at) {
    beginRemoveRows({}, at, at);
    RunRow row = m_run->TakeRow(static_cast<std::size_t>(at));
    endRemoveRows();
    // After the removal the totals row has moved up to the new RowCount, and that is the row
    // signalled.
    const int totals = static_cast<int>(m_run->RowCount());
    emit dataChanged(index(totals, 0), index(totals, LastColumn()));
    emit FiguresChanged();
    return row;
}

// Persistent indexes, such as the view's selection and current cell, follow their rows. newPlace
// inverts the order: for order [2, 0, 1] old row 0 moves to 1, old 1 to 2 and old 2 to 0. The
// totals row and any index past the data stay where they are.
void PayrollTableModel::ApplyOrder(const std::vector<std::size_t>& order) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<std::size_t> newPlace(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        newPlace[order[i]] = i;
    m_run->Reorder(order);
    QModelIndexList after;
    for (const QModelIndex& i : before) {
        if (IsTotalsRow(i.row()) || i.row() >= static_cast<int>(newPlace.size()))
            after.push_back(i);
        else
            after.push_back(index(static_cast<int>(newPlace[static_cast<std::size_t>(i.row())]), i.column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace salvero::payroll

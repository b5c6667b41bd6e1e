#pragma once

#include "payroll/PayrollRun.h"

#include <QAbstractTableModel>

#include <memory>

class QUndoStack;

namespace salvero::payroll {

// The payroll run as a table: the run's columns (id, names, inputs), then its figures as the windows show
// them, then the row's message or error, then (comparing with another tax year) the compared figures in that
// year with their differences and that year's error; the last row holds the totals. Every change the clerk makes
// (a cell, a row added or deleted, a sort) goes through the undo stack.
class PayrollTableModel final : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PayrollTableModel)

public:
    PayrollTableModel(QUndoStack& undo, QObject* parent = nullptr);
    ~PayrollTableModel() override;

    void SetRun(std::unique_ptr<PayrollRun> run);
    PayrollRun* Run() const { return m_run.get(); }

    bool IsTotalsRow(int row) const { return m_run && row == static_cast<int>(m_run->RowCount()); }
    int FirstOutputColumn() const;
    int MessageColumn() const;
    // With a comparison year, after the message: for each compared output its figure in the other year and
    // the difference, then the other year's error.
    int FirstCompareColumn() const { return MessageColumn() + 1; }
    int LastColumn() const;

    // Compares the run with `other` (the calculator of another tax year; nullptr: no comparison).
    void SetCompare(const calculators::CalculatorDef* other);

    // Undoable changes.
    void AddRow(int at);
    void DeleteRows(std::vector<int> rows);

    // The changes themselves, as the undo commands apply them.
    void ApplyCell(int row, int column, const std::string& text);
    void ApplyInsert(int at, RunRow row);
    RunRow ApplyTake(int at);
    void ApplyOrder(const std::vector<std::size_t>& order);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    void sort(int column, Qt::SortOrder order) override;

signals:
    // The figures changed: the totals and the summary are to be shown again.
    void FiguresChanged();

private:
    void RowChanged(int row);
    // A cell of the comparison columns.
    QVariant CompareData(int row, int column, int role) const;

    QUndoStack& m_undo;
    std::unique_ptr<PayrollRun> m_run;
};

} // namespace salvero::payroll

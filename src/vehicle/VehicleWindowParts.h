#pragma once

#include "kit/FormBuilder.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

// Small pieces the vehicle windows share on top of the window kit.
namespace salvero {

// A second label right after the caption of the row just built (" (if kept)" after "Business km"), in the
// caption's own cell, so that it widens no column of the form. Answers the label, to show or hide it.
inline QLabel* FollowCaption(FormBuilder& form, const QString& text, const char* name) {
    QLabel* caption = form.Caption();
    auto* follow = new QLabel(text, &form.Container());
    follow->setObjectName(QLatin1String(name));
    int row = 0, column = 0, rows = 0, columns = 0;
    form.Grid()->getItemPosition(form.Grid()->indexOf(caption), &row, &column, &rows, &columns);
    form.Grid()->removeWidget(caption);
    auto* cell = new QHBoxLayout;
    cell->setSpacing(0);
    cell->addWidget(caption);
    cell->addWidget(follow);
    cell->addStretch();
    form.Grid()->addLayout(cell, row, column);
    return follow;
}

// Windows with many rows: the rows and columns stand closer than the kit's default.
inline void CompactForm(FormBuilder& form) {
    form.Grid()->setVerticalSpacing(2);
    form.Grid()->setHorizontalSpacing(4);
}

} // namespace salvero

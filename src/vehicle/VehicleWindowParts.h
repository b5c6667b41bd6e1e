#pragma once

#include "kit/FormBuilder.h"
#include "kit/RowTable.h"
#include "platform/EntryFields.h"
#include "platform/MessagePresenter.h"
#include "vehicle/Travel.h"
#include "vehicle/TravelEngine.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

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

inline QString Utf8Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Wear and tear and lease payments exclude each other: an amount above 0 in one while the other holds one
// is told (through `tell`, the window's message after the event) and the field just changed goes back to 0,
// once the keystroke is done, so that the field is not rewritten under the user's typing. `slotValue` is
// the value `changed` binds, already written when this runs. While `quiet` answers true (the window
// showing its own values) nothing is done.
inline void WatchSinglePayment(QObject* window, WholeNumberField* changed, double& slotValue,
                               const double& other, std::function<void(EntryField*, const Message&)> tell,
                               std::function<bool()> quiet) {
    QObject::connect(changed, &WholeNumberField::valueChanged, window,
                     [changed, &slotValue, &other, tell = std::move(tell), quiet = std::move(quiet)] {
                         if (quiet() || SinglePaymentAccepted(slotValue, other))
                             return;
                         slotValue = 0.0;
                         QTimer::singleShot(0, changed, [changed] { changed->SetValue(0); });
                         tell(changed, Message{Utf8Text(SinglePaymentMessage), Utf8Text(SinglePaymentTitle),
                                               MessageIcon::Error, MessageButtons::Ok});
                     });
}

// The eleven entries of a vehicle slot, as both travel windows list them: the value and the allowance,
// the three readings (" (if kept)" after "Business km"), then the six costs, with wear and tear and lease
// payments excluding each other. `limit` is the window's range of the amounts and `repairsCaption` its
// caption of the repairs row; `tell` tells a refused payment. Each cost row's widgets are added to
// `costRows`, to enable them as a whole. Answers the " (if kept)" label.
inline QLabel* AddVehicleSlotRows(RowTable& rows, FormBuilder& form, TravelSlot& slot, FieldLimit limit,
                                  const char* repairsCaption,
                                  std::function<void(EntryField*, const Message&)> tell,
                                  std::vector<QWidget*>& costRows) {
    using S = TravelSlot;
    const Row<S> readings[] = {
        WholeRow("Original value of vehicle", "numVehicleValue", limit, &S::VehicleValue, Unit::Rand),
        WholeRow("Allowance received", "numAllowance", limit, &S::AllowanceReceived, Unit::Rand),
        WholeRow("Close km reading", "numCloseKm", limit, &S::CloseKmReading),
        WholeRow("Open km reading", "numOpenKm", limit, &S::OpenKmReading),
        WholeRow("Business km", "numBusinessKm", limit, &S::BusinessKmRecorded),
    };
    const Row<S> costs[] = {
        WholeRow("Fuel/Oil", "numFuelOil", limit, &S::FuelOilCost, Unit::Rand),
        WholeRow(repairsCaption, "numRepairs", limit, &S::RepairsMaintenanceCost, Unit::Rand),
        WholeRow("Insurance/Licence", "numInsurance", limit, &S::InsuranceLicenceCost, Unit::Rand),
        WholeRow("Other expenses", "numOtherExpenses", limit, &S::OtherExpenses, Unit::Rand),
        WholeRow("Wear and tear", "numWearTear", limit, &S::WearAndTear, Unit::Rand),
        WholeRow("Lease payments", "numLease", limit, &S::LeasePayments, Unit::Rand),
    };
    rows.AddRows(readings, slot);
    QLabel* ifKept = FollowCaption(form, QStringLiteral(" (if kept)"), "lblIfKept");
    for (const Row<S>& cost : costs) {
        rows.Add(cost, slot);
        costRows.insert(costRows.end(), form.RowWidgets().begin(), form.RowWidgets().end());
    }
    const auto quiet = [&rows] { return rows.Showing(); };
    WatchSinglePayment(&form.Container(), rows.Get<WholeNumberField>("numWearTear"), slot.WearAndTear,
                       slot.LeasePayments, tell, quiet);
    WatchSinglePayment(&form.Container(), rows.Get<WholeNumberField>("numLease"), slot.LeasePayments,
                       slot.WearAndTear, tell, quiet);
    return ifKept;
}

// Windows with many rows: the rows and columns stand closer than the kit's default.
inline void CompactForm(FormBuilder& form) {
    form.Grid()->setVerticalSpacing(2);
    form.Grid()->setHorizontalSpacing(4);
}

} // namespace salvero

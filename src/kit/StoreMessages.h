#pragma once

#include "platform/MessagePresenter.h"
#include "store/StoreError.h"

#include <QString>

#include <vector>

class QWidget;

namespace salvero {

// The message box for a failed store step: `action` says what could not be done
// (for example "The contribution settings could not be read.").
Message StoreErrorMessage(const StoreError& error, const QString& action);
void ShowStoreError(MessagePresenter& presenter, QWidget* parent, const StoreError& error,
                    const QString& action);

// A warning box for each problem the preparation of the user's data folder found (PrepareDataFolder).
std::vector<Message> DataFolderMessages(const std::vector<QString>& problems);

} // namespace salvero

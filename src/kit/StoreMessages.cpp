/*
 * Turns failed store steps and data-folder problems into Message values for a MessagePresenter:
 * one error box with a fixed title, or one warning box per problem, each with only an OK button.
 */
#include "kit/StoreMessages.h"

#include "platform/Translation.h"

namespace salvero {

Message StoreErrorMessage(const StoreError& error, const QString& action) {
    QString text = action + QStringLiteral("\n\n") + DescribeStoreError(error);
    // Without a detail the box ends at the description, with no empty parenthesis.
    if (!error.detail.isEmpty())
        text += Tr("\n\n(Database message: %1)").arg(error.detail);
    return Message{text, Tr("Database problem"), MessageIcon::Error, MessageButtons::Ok};
}

void ShowStoreError(MessagePresenter& presenter, QWidget* parent, const StoreError& error,
                    const QString& action) {
    presenter.Show(parent, StoreErrorMessage(error, action));
}

std::vector<Message> DataFolderMessages(const std::vector<QString>& problems) {
    std::vector<Message> messages;
    messages.reserve(problems.size());
    for (const QString& problem : problems)
        messages.push_back(Message{problem, {}, MessageIcon::Warning, MessageButtons::Ok});
    return messages;
}

} // namespace salvero

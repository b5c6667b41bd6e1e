/*
 * Keeps calculator window descriptors in registration order, one per menu item, and derives from
 * them the order in which Initialise All closes the windows.
 */
#include "shell/WindowRegistry.h"

#include <algorithm>

namespace salvero {

void WindowRegistry::Register(CalculatorWindowInfo info) {
    // A descriptor whose menu item is already registered overwrites the old one in place, so it
    // keeps the old one's position.
    const auto found = std::find_if(m_windows.begin(), m_windows.end(), [&](const CalculatorWindowInfo& w) {
        return w.menuItem == info.menuItem;
    });
    if (found != m_windows.end())
        *found = std::move(info);
    else
        m_windows.push_back(std::move(info));
}

const CalculatorWindowInfo* WindowRegistry::FindByMenuItem(const QString& menuItem) const {
    for (const auto& w : m_windows)
        if (w.menuItem == menuItem)
            return &w;
    return nullptr;
}

const CalculatorWindowInfo* WindowRegistry::FindByWindowName(const QString& windowName) const {
    for (const auto& w : m_windows)
        if (w.windowName == windowName)
            return &w;
    return nullptr;
}

QStringList WindowRegistry::InitialiseOrder() const {
    std::vector<const CalculatorWindowInfo*> windows;
    for (const CalculatorWindowInfo& info : m_windows)
        windows.push_back(&info);
    // The sort is stable, so windows with equal initialiseAt, say two at 0, keep their
    // registration order.
    std::stable_sort(windows.begin(), windows.end(),
                     [](const auto* a, const auto* b) { return a->initialiseAt < b->initialiseAt; });
    QStringList names;
    for (const CalculatorWindowInfo* info : windows)
        names << info->windowName;
    return names;
}

} // namespace salvero

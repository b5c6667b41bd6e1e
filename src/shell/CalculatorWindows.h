#pragma once

#include "shell/WindowRegistry.h"

#include <QStringList>

#include <vector>

// The calculator windows of the program, each described once (see shell/WindowRegistry.h).
namespace salvero {

// Every calculator window, in the order of its menu items (menus left to right, items top to bottom).
const std::vector<CalculatorWindowInfo>& CalculatorWindows();

// The menus of calculator windows, in their order on the menu bar (after the File menu). A window whose
// menu is "mnuFile" stands in the File menu above Exit; one with no menu stands on the menu bar itself,
// after these menus.
const std::vector<CalculatorMenu>& CalculatorMenus();

// The window object names in the order Initialise All closes them.
QStringList InitialiseAllOrder();

// Registers every calculator window.
void RegisterCalculatorWindows(WindowRegistry& registry);

} // namespace salvero

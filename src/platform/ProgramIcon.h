#pragma once

#include <QIcon>
#include <QImage>

namespace salvero {

// The program's icon: a green rounded square with a white "S". The window icon and the desktop menu's
// icon files (rendered at build time) are drawn by the same code, so they look alike.
QImage ProgramIconImage(int size);

// The window icon, at the sizes desktops use.
QIcon ProgramIcon();

} // namespace salvero

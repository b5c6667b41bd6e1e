// The store and report tests need a Qt application object: Qt SQL loads its driver through it, and the print
// panel and the preview window are widgets. They run headless (QT_QPA_PLATFORM=offscreen).
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

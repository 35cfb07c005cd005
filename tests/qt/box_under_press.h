#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>

#include <functional>

// Runs act, which opens a message box. While the box is shown the user lets go of the left button
// at `at` in window; the release goes through the window system, which drops it because the box
// blocks the window. Return then closes the box. Gives the box's text, or "" when none was shown.
inline QString release_while_box_shows(QWidget& window, QPoint at, const std::function<void()>& act) {
    QString text;
    // Ends the wait for a box that never came, so that it cannot fire in a later test.
    QObject scope;
    QTimer::singleShot(0, &scope, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        text = box->text();
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, at);
        QTest::keyClick(box, Qt::Key_Return);
    });
    act();
    return text;
}

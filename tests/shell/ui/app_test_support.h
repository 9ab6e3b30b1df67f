#pragma once
// Shared by the main window's Qt tests: a private config folder, windows over it, sample data.
#include "channel_list/ui/channel_list_model.h"
#include "channel_list/ui/channel_list_view.h"
#include "files/data_file.h"
#include "memory/default_image.h"
#include "memory/eeprom.h"
#include "shell/ui/zenor_dlg.h"
#include "ui/scripted_prompts.h"

#include <QFile>
#include <QPalette>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// A folder of its own for each test: the INI file and the data files live here.
struct TestFolder {
    QTemporaryDir dir;
    std::string Path(const QString& name) const { return dir.filePath(name).toStdString(); }
    std::string Ini() const { return Path(QStringLiteral("TQ-7440.ini")); }
    void WriteText(const QString& name, const QByteArray& text) const {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Makes `path` the data file the INI file remembers, so that the next window loads it.
    void RememberFile(const std::string& path) const {
        WriteText(QStringLiteral("TQ-7440.ini"), "[FILE]\nTQ-7440=" + QByteArray::fromStdString(path) + "\n");
    }
    QByteArray ReadText(const QString& name) const {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The default image with a few memory channels in use: CH0 (row 5) 145.5 MHz "RPT", CH1..CH5
// (rows 6..10) from 146.0 MHz on, each with its own name.
// A dark desktop palette, as a dark theme gives one: light text on dark bases.
inline QPalette DarkTestPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(50, 50, 50));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    return dark;
}

inline RadioImage SampleImage(double firstFrequency = 146.0) {
    RadioImage image = DefaultImage();
    CEeprom eeprom(image);
    eeprom.DecodeImage();
    ChannelRecord ch = eeprom.channels[kVfo];
    ch.frequency = 145.5;
    ch.offset = 0.6;
    ch.setName("RPT");
    eeprom.channels[5] = ch;
    for (int row = 6; row <= 10; ++row) {
        ch.frequency = firstFrequency + 0.0125 * (row - 6);
        ch.setName("CH" + std::to_string(row));
        eeprom.channels[row] = ch;
    }
    eeprom.EncodeImage();
    return image;
}

inline std::string WriteImage(const TestFolder& folder, const QString& name, const RadioImage& image) {
    const std::string path = folder.Path(name);
    if (WriteDataFile(path, image) != 1)
        qFatal("cannot write the fixture %s", path.c_str());
    return path;
}

inline std::unique_ptr<CZenorDlg> MakeWindow(ScriptedPrompts& prompts, const TestFolder& folder) {
    return std::make_unique<CZenorDlg>(prompts, folder.Ini());
}

// A window that has loaded SampleImage() from its data file "s.dat".
inline std::unique_ptr<CZenorDlg> SampleWindow(ScriptedPrompts& prompts, const TestFolder& folder) {
    folder.RememberFile(WriteImage(folder, QStringLiteral("s.dat"), SampleImage()));
    return MakeWindow(prompts, folder);
}

inline QString Cell(const CZenorDlg& window, int row, int column) {
    return window.listModel()->index(row, column).data().toString();
}

// Makes the window active and gives the list the keyboard focus, as a user's click would.
inline bool FocusList(CZenorDlg& window) {
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    window.list()->setFocus(Qt::MouseFocusReason);
    return QTest::qWaitFor([&] { return window.list()->hasFocus(); });
}

// Selects a row with a left click, which on its own does not change selectedChannel.
inline void ClickRow(CZenorDlg& window, int row) {
    CMyListCtrl* list = window.list();
    const QModelIndex index = window.listModel()->index(row, 2);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

// The recovery folder's owner and modes, which only POSIX has: the copy is the user's alone,
// and a folder another user planted is neither written nor read.
#include "shell/ui/app_test_support.h"

#include "files/recovery_copy.h"

#include <QDir>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void Edit(CZenorDlg& window) {
    window.eeprom.channels[5].setName("EDITED");
    window.eeprom.EncodeChannels();
    window.FillChannelList(5);
    window.UpdateTitle();
}

RadioImage EditedImage() {
    RadioImage image = SampleImage();
    CEeprom eeprom(image);
    eeprom.DecodeImage();
    eeprom.channels[5].setName("EDITED");
    eeprom.EncodeChannels();
    return image;
}

// A config folder whose INI file names s.dat, and the data folder's path.
struct Folders {
    TestFolder folder;
    QString data = folder.dir.filePath(QStringLiteral("data"));
    std::string file = WriteImage(folder, "s.dat", SampleImage());
    Folders() { folder.RememberFile(file); }
    QStringList Copies() const {
        return QDir(data).entryList({QStringLiteral("recovery-*.dat")}, QDir::Files);
    }
};

} // namespace

class RecoveryFolderTest : public QObject {
    Q_OBJECT
  private slots:
    void theCopyIsTheUsersAloneInAFolderThatExists();
    void aFolderOfAnotherUserIsNotUsed_data();
    void aFolderOfAnotherUserIsNotUsed();
};

void RecoveryFolderTest::theCopyIsTheUsersAloneInAFolderThatExists() {
    Folders f;
    QVERIFY(QDir().mkpath(f.data));
    QVERIFY(QFile::setPermissions(f.data,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const mode_t oldMask = ::umask(022);
    ScriptedPrompts prompts;
    auto window = std::make_unique<CZenorDlg>(prompts, f.folder.Ini(), nullptr, f.data.toStdString());
    Edit(*window);
    window->recovery().WriteNow();
    ::umask(oldMask);
    const QString copy = QString::fromStdString(window->recovery().copyPath());
    QVERIFY(QFile::exists(copy));
    QCOMPARE(QFileInfo(copy).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void RecoveryFolderTest::aFolderOfAnotherUserIsNotUsed_data() {
    QTest::addColumn<bool>("otherOwner");
    QTest::addColumn<QString>("reason");
    QTest::newRow("writable by the group") << false << "others may write to it";
    QTest::newRow("owned by nobody") << true << "it belongs to another user";
}

// As ssh treats ~/.ssh: a planted folder is neither written nor read. Checked by owner, so that
// root, who may write anywhere, is refused too.
void RecoveryFolderTest::aFolderOfAnotherUserIsNotUsed() {
    QFETCH(bool, otherOwner);
    QFETCH(QString, reason);
    if (otherOwner && ::geteuid() != 0)
        QSKIP("only root can give a folder to another user");
    Folders f;
    QVERIFY(QDir().mkpath(f.data));
    // A copy left there, as another user could plant one.
    RecoveryInfo info{f.file, 1};
    f.folder.WriteText(QStringLiteral("data/recovery-planted.dat"),
                       QByteArray::fromStdString(FormatRecoveryCopy(EditedImage(), info)));
    QVERIFY(::chmod(f.data.toLocal8Bit().constData(), otherOwner ? 0700 : 0770) == 0);
    if (otherOwner)
        QVERIFY(::chown(f.data.toLocal8Bit().constData(), 65534, 65534) == 0);
    ScriptedPrompts prompts;
    auto window = std::make_unique<CZenorDlg>(prompts, f.folder.Ini(), nullptr, f.data.toStdString());
    window->OfferRecovery();
    QVERIFY(prompts.shown.empty()); // the planted copy is not offered
    Edit(*window);
    QTRY_COMPARE_WITH_TIMEOUT(prompts.Kinds(), QStringList{"warning"}, 3000);
    QCOMPARE(prompts.shown[0].text, QStringLiteral("Unsaved changes are not protected against a crash: the "
                                                   "recovery folder %1 is not used, %2.")
                                        .arg(f.data, reason));
    window->recovery().WriteNow();
    QCOMPARE(f.Copies(), QStringList{"recovery-planted.dat"});
    QCOMPARE(prompts.Kinds(), QStringList{"warning"});
}

QTEST_MAIN(RecoveryFolderTest)
#include "recovery_folder_posix_test.moc"

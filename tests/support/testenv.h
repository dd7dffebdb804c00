#pragma once
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <vector>

#include "platform/services.h"
#include "platform/timer.h"

// Everything a window test needs: virtual time, a fresh program folder, and recorders for
// message boxes, sounds and shell opens. Construct it before the windows under test.
class TestEnv {
public:
    TestEnv();
    ~TestEnv();
    TestEnv(const TestEnv&) = delete;
    TestEnv& operator=(const TestEnv&) = delete;

    void advance(double ms) { clock.advance(ms); }
    QString dir() const { return folder.path(); }
    QString path(const QString& rel) const { return folder.path() + '/' + rel; }

    platform::ManualTimerEngine clock;
    QTemporaryDir folder;
    std::vector<platform::MessageRecord> messages;
    // How boxes are answered; Yes (or Ok) unless a test says otherwise.
    std::function<platform::Answer(const platform::MessageRecord&)> answer;
    QStringList sounds;
    QStringList opened;
};

// How long a test waits for the program's writer: far longer than any disk a test makes, so
// only a fault runs it out.
inline constexpr std::chrono::seconds kTestWriterWait{30};
// Waits for the program's writer to write everything handed over: false when it did not.
bool writerIdle();
// The same, then delivers the answers the writer has posted to the UI thread (the export's).
bool settle();

// Writes bytes to a file under the test's program folder, making folders as needed.
void writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);

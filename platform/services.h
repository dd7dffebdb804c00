#pragma once
#include <QString>

class QCoreApplication;
class QWidget;

namespace platform {

// Message boxes: one function for all; tests answer them through the test seam.
enum class Buttons { Ok, YesNo };
enum class Icon { None, Information, Warning, Error, Question };
enum class Answer { Ok, Yes, No };
struct MessageRecord {
    QString title;
    QString text;
    Buttons buttons;
    Icon icon;
};
Answer messageBox(QWidget* owner, const QString& text, Buttons buttons, Icon icon, const QString& title);
// A notice with "确定", and a question with "是" and "否" (true for "是").
void info(QWidget* owner, const QString& text, const QString& title);
bool ask(QWidget* owner, const QString& text, const QString& title);

// Qt's own texts (a text box's right-click menu, standard buttons) in Chinese, as the
// program's own texts are, from Qt's installed translation; without it they stay English.
bool installChineseTranslation(QCoreApplication& app);

// Fire-and-forget WAV playback: returns at once, a new cue cuts the one playing,
// a missing or broken file plays nothing and reports nothing.
void playSound(const QString& path);

// Shows a file in the desktop's viewer; the result is ignored.
void shellOpen(const QString& path);

// Keeps a top-level window above normal windows.
void makeTopmost(QWidget* w);

// A session without a usable XDG_RUNTIME_DIR gets a private runtime folder (made if missing),
// so that Qt's own lookups while the application starts find it without a warning. Call before
// the application object is made.
void prepareRuntimeFolder();

// One running copy per program folder. The lock is held on the program folder itself (its
// directory, opened for reading only), so every start in that folder meets it whatever its user
// or environment, and a folder that cannot be written (a read-only medium) is held too. The
// system drops it when the process ends, so a killed run never blocks the next start.
class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    bool acquire(const QString& folder);  // false: another copy holds it

private:
    int fd_ = -1;
};

}  // namespace platform

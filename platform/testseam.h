#pragma once
#include <QDate>
#include <functional>

#include "faces.h"
#include "services.h"

namespace platform {

class Window;

// Where tests stand in for the desktop and the operator. Every hook is empty in the program,
// which then does the real thing.
struct TestSeam {
    // Acts on a modal window while it is open (the other windows blocked as by the nested loop);
    // when it returns, the window is hidden unless the hook closed it.
    static inline std::function<void(Window&)> modal;
    // Answers a message box in place of showing it.
    static inline std::function<Answer(const MessageRecord&)> message;
    // Hears the path of each cue in place of playing it.
    static inline std::function<void(const QString& path)> sound;
    // Hears the path of each file shown in place of opening the desktop's viewer.
    static inline std::function<void(const QString& path)> shell;
    // Measures texts in place of the installed faces' metrics.
    static inline TextMeasure textMeasure;
    // Hears each step of the console's start-up.
    static inline std::function<void(const char* step)> startupStep;
    // Ends the run after a confirmed exit in place of leaving the event loop.
    static inline std::function<void()> endProgram;
    // The day in place of today's date (the match report's date).
    static inline std::function<QDate()> today;

    // Empties every hook.
    static void reset() {
        modal = {};
        message = {};
        sound = {};
        shell = {};
        textMeasure = {};
        startupStep = {};
        endProgram = {};
        today = {};
    }
};

}  // namespace platform

#pragma once
// A console built the way the program builds it, in a fresh program folder, on virtual time,
// with the clock's font file present unless a test takes it away.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "console/Fr1.h"
#include "support/testenv.h"

class FontFolder {
public:
    explicit FontFolder(bool withClockFont)
        : old_(qgetenv("XDG_DATA_HOME")), had_(qEnvironmentVariableIsSet("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", home_.path().toUtf8());
        if (withClockFont) put("DS-DIGIB_0.ttf");
    }
    ~FontFolder() {
        if (had_)
            qputenv("XDG_DATA_HOME", old_);
        else
            qunsetenv("XDG_DATA_HOME");
    }
    void put(const QString& name) { writeFile(home_.path() + "/fonts/" + name, QByteArray("not a real font")); }

private:
    QTemporaryDir home_;
    QByteArray old_;
    bool had_;
};

class ConsoleTest : public ::testing::Test {
protected:
    ConsoleTest() { console::resetMatch(); }
    console::Fr1& make() {
        console = std::make_unique<console::Fr1>();
        return *console;
    }

    TestEnv env;
    FontFolder fonts{true};
    std::unique_ptr<console::Fr1> console;
};

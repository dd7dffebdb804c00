// The console's side of the display-adjustment dialog: opening it, its autosave switch and
// the status-bar text it writes on save.
#include <QCoreApplication>
#include <QPointer>

#include "console/consoletest.h"
#include "display/frset.h"
#include "platform/screen.h"

namespace {

class Adjust : public ConsoleTest {
protected:
    void SetUp() override { make(); }
    // Delivers pending DeferredDelete events so a dialog closed with deleteLater is destroyed now;
    // without this the QPointer check after closing would still find it alive.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(Adjust, OpensBesideTheConsoleAndShowsTheSameDialogAgain) {
    console->openFrset();
    display::frset* d = console->board().frsetIfAny();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    // The expected position comes from the console's geometry: a console at left 0 and width 1000
    // with a dialog 400 wide puts the dialog at 700.
    EXPECT_FLOAT_EQ(d->left(), console->left() + (console->width() + d->width()) / 2);
    EXPECT_FLOAT_EQ(d->top(), console->top() - d->width() + d->height());
    // The first box starts with the board's left edge rounded to a whole number.
    EXPECT_EQ(d->T1[0]->text(), QString::number(qRound(console->board().left())));

    d->T1[0]->setText(QStringLiteral("15"));
    // Opening again must hand back the same dialog without reloading its boxes, so the edited "15"
    // survives.
    console->openFrset();
    EXPECT_EQ(console->board().frsetIfAny(), d);
    EXPECT_EQ(d->T1[0]->text(), QStringLiteral("15"));
}

TEST_F(Adjust, TheTestStopsTheAutosaveUntilTheDialogCloses) {
    // Runs the cancel path, then the save path, each starting with the autosave timer on, so both
    // ways of closing must turn it back on.
    for (bool save : {false, true}) {
        SCOPED_TRACE(save ? "保存" : "取消");
        ASSERT_TRUE(console->Timer5.enabled());
        console->openFrset();
        QPointer<display::frset> d = console->board().frsetIfAny();
        d->shicommd->click();
        EXPECT_FALSE(console->Timer5.enabled());
        (save ? d->savccommd : d->outcommd)->click();
        flushDeletes();
        EXPECT_TRUE(d.isNull());
        EXPECT_TRUE(console->Timer5.enabled());
    }
}

TEST_F(Adjust, SaveWritesThePixelSizeIntoTheStatusBar) {
    // Precondition for the sizes below: at 15 twips per pixel, 800 px is 12000 twips and 480 px is
    // 7200.
    ASSERT_FLOAT_EQ(platform::twipsPerPixelX(), 15);
    console->openFrset();
    display::frset* d = console->board().frsetIfAny();
    d->T1[4]->setText(QStringLiteral("800"));
    d->T1[5]->setText(QStringLiteral("480"));
    d->savccommd->click();
    EXPECT_FLOAT_EQ(console->board().width(), 12000);
    EXPECT_FLOAT_EQ(console->board().height(), 7200);
    EXPECT_EQ(console->St1->panelText(2), QStringLiteral("长=800 宽=480"));
    EXPECT_TRUE(console->Timer5.enabled());  // saving alone never stopped it
}

}  // namespace

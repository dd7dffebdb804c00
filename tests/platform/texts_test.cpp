/*
 * Checks that message boxes and a text box's standard context menu show Chinese wording. A
 * parameterized case opens a real box through messageBox. A zero-delay timer, queued before the
 * call, fires inside the box's modal loop, reads the button captions and presses the first button;
 * the test then compares those captions and the returned answer. The menu test collects every
 * non-separator action text of the box's own edit menu.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include "platform/controls.h"
#include "platform/services.h"
#include "platform/testseam.h"
#include "platform/window.h"

using namespace platform;

namespace {
// Opens a real box, reads what its buttons say and presses the first one.
QStringList buttonTexts(Buttons buttons, Answer* answer) {
    // With the message seam cleared, messageBox shows an actual QMessageBox, which the queued
    // lambda can find as the active modal widget.
    TestSeam::message = nullptr;
    QStringList texts;
    // Capturing by reference holds because messageBox blocks until the box closes, so texts
    // outlives the lambda.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        QList<QAbstractButton*> list = box->buttons();
        for (QAbstractButton* b : list) texts << b->text();
        if (!list.isEmpty()) list.front()->click();
    });
    *answer = messageBox(nullptr, QStringLiteral("是否真的要退出？"), buttons, Icon::Question, QStringLiteral("提示"));
    return texts;
}

struct BoxCase {
    const char* name;
    Buttons buttons;
    QStringList texts;
    Answer first;
};
}  // namespace

class BoxButtons : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxButtons, SayChineseWords) {
    Answer answer{};
    QStringList texts = buttonTexts(GetParam().buttons, &answer);
    // Both lists are sorted so the check does not depend on the order the style lays the buttons
    // out.
    texts.sort();
    QStringList want = GetParam().texts;
    want.sort();
    EXPECT_EQ(texts, want);
    EXPECT_EQ(answer, GetParam().first);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BoxButtons,
    ::testing::Values(BoxCase{"Ok", Buttons::Ok, {QStringLiteral("确定")}, Answer::Ok},
                      BoxCase{"YesNo", Buttons::YesNo, {QStringLiteral("是"), QStringLiteral("否")}, Answer::Yes}),
    [](const ::testing::TestParamInfo<BoxCase>& i) { return std::string(i.param.name); });

TEST(QtTexts, TextBoxMenuIsChinese) {
    Window w;
    TextBox box(&w, QStringLiteral("12"));
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList texts;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) texts << a->text().section(QLatin1Char('\t'), 0, 0);
    for (const char* want : {"撤消(&U)", "剪切(&T)", "复制(&C)", "粘贴(&P)", "删除", "全选"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(want))) << want << " in " << texts.join(' ').toStdString();
}

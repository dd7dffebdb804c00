#include "fontshow.h"

#include "platform/colours.h"
#include "platform/services.h"

namespace console {

fontshow::fontshow(QWidget* owner) : platform::Window(owner) {
    setCaption(QStringLiteral("缺少字体提示"));
    setBorder(platform::Border::FixedToolWindow);
    setShowInTaskbar(false);
    setMinButton(false);
    setMaxButton(false);
    setBackColor(platform::colour::Purple);
    moveTwips(left(), top(), 4920, 1650);
    centreOnScreen();

    Label1 = new platform::Label(this, QStringLiteral("    液晶字体没有成功安装，请用户手动将Trevasco的目录下 "
                                                      "DS-DIGIB.TTF 字体文件复制到 C:\\windows\\fonts\\ "));
    Label1->setAutoSize(false);
    Label1->setWordWrap(true);
    Label1->setGeometryTwips(210, 420, 4425, 615);
    Label1->setForeColor(Qt::white);
    Label1->setBackTransparent(true);

    orlobutton1 = new platform::PushButton(this, QStringLiteral("我知道了！"));
    orlobutton1->setGeometryTwips(1470, 1110, 1875, 375);
    orlobutton1->setBackColor(Qt::black);
    orlobutton1->setForeColor(Qt::white);
    orlobutton1->onClick = [this] { requestClose(); };

    // Above the scoreboard, which stays on top of every other window: otherwise the board,
    // shown after it, hides it.
    platform::makeTopmost(this);

    // The button and the close box both end the notice for good.
    onClosed = [this] { end(); };
}

}  // namespace console

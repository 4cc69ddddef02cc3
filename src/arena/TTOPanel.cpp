/*
 * Hands control back to the runner in two steps callable by name: onLive marks it alive, then
 * onLoseORWin clears the timer's end flag, enables the runner's component and hides this panel.
 */
#include "arena/TTOPanel.h"

#include "common/Timer.h"
#include "platform/scene/ComponentRegistry.h"
#include "player/ZuzuzeController.h"

void TTOPanel::describe(platform::Schema<TTOPanel>& s) {
    s.ref("timer", &TTOPanel::timer)
        .ref("zuzuzeCtrl", &TTOPanel::zuzuzeCtrl)
        .call("onLive", &TTOPanel::onLive)
        .call("onLoseORWin", &TTOPanel::onLoseORWin);
}

void TTOPanel::onLive() {
    if (zuzuzeCtrl) zuzuzeCtrl->live = true;
}

void TTOPanel::onLoseORWin() {
    if (timer) timer->loseORwin = false;
    if (zuzuzeCtrl) zuzuzeCtrl->setEnabled(true);
    gameObject().setActive(false);
}

SOULRUN_COMPONENT(TTOPanel)

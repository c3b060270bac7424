/*
 * Sends a back key press to one button at most, or to the exit prompt. Windows push their close
 * buttons and message boxes push onto both stacks, so the general stack keeps the overall opening
 * order and the box stack is a subset of it. Update polls the key and calls OnBackKey, which
 * prunes stale entries before it picks a target. Adding and removing keep the two stacks in step.
 */
#include "app/QJBackButtonManager.h"

#include <algorithm>

#include "app/QJCommonUI.h"
#include "app/QJGameMain.h"
#include "app/QJTitle.h"
#include "app/QJTutorialManager.h"
#include "app/QJUI_MessageBox.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "framework/ZBButton.h"

QJBackButtonManager* QJBackButtonManager::s_Instance = nullptr;

QJBackButtonManager& QJBackButtonManager::Instance() {
    if (s_Instance) return *s_Instance;
    // Returned when no world exists, so callers still get a valid reference; Awake is not run
    // here, so s_Instance stays null.
    static QJBackButtonManager orphan;
    engine::World* world = engine::World::Current();
    if (!world) return orphan;
    return *world->GetOrCreatePersistent<QJBackButtonManager>("QJBackButtonManager");
}

void QJBackButtonManager::Awake() {
    if (!s_Instance) s_Instance = this;
}

void QJBackButtonManager::OnDestroy() {
    if (s_Instance == this) s_Instance = nullptr;
}

namespace {
template <class List>
bool contains(const List& list, ZBButton* button) {
    return std::any_of(list.begin(), list.end(), [&](const auto& h) { return h.Get() == button; });
}
template <class List>
void removeTopmost(List& list, ZBButton* button) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->Get() == button) {
            // base() of a reverse iterator points one element further on, so next(it) is needed:
            // for B in [A, B], it is rbegin and next(it).base() is B.
            list.erase(std::next(it).base());
            return;
        }
    }
}
}  // namespace

void QJBackButtonManager::AddBackButton(ZBButton* button) {
    if (!button) {
        engine::Log::Error("AddBackButton null");
        return;
    }
    if (!contains(m_listButton, button)) m_listButton.emplace_back(button);
}

void QJBackButtonManager::AddBackButton_MessageBox(ZBButton* button) {
    if (!button) {
        engine::Log::Error("AddBackButton_MessageBox null");
        return;
    }
    // Being on the general stack already means neither list changes, which keeps entries unique.
    if (contains(m_listButton, button)) return;
    m_listButton.emplace_back(button);
    m_listButtonMessageBox.emplace_back(button);
}

void QJBackButtonManager::RemoveBackButton(ZBButton* button) {
    if (!button) {
        engine::Log::Error("RemoveBackButton null");
        return;
    }
    removeTopmost(m_listButtonMessageBox, button);
    removeTopmost(m_listButton, button);
}

ZBButton* QJBackButtonManager::TopBackButton() const {
    return m_listButton.empty() ? nullptr : m_listButton.back().Get();
}

void QJBackButtonManager::Update(float) {
    if (engine::Input::BackKeyDown()) OnBackKey();
}

void QJBackButtonManager::click(ZBButton* button) {
    if (button) button->OnBackButtonClick();
}

void QJBackButtonManager::removeDestroyed() {
    auto prune = [](auto& list) {
        list.erase(
            std::remove_if(list.begin(), list.end(),
                           [](const auto& h) {
                               if (h.Alive()) return false;
                               engine::Log::Error("removeDestroyedButtons : a button no longer exists");
                               return true;
                           }),
            list.end());
    };
    prune(m_listButtonMessageBox);
    prune(m_listButton);
}

bool QJBackButtonManager::removeHiddenTop() {
    if (m_listButton.empty()) return false;
    ZBButton* top = m_listButton.back().Get();
    // Only the top entry is tested, so one press drops at most one hidden button; its copy on the
    // box stack goes with it.
    if (!top || top->GetObject()->ActiveInHierarchy()) return false;
    engine::Log::Error("removeHiddenButtons : " + top->GetObject()->Name());
    if (!m_listButtonMessageBox.empty() && m_listButtonMessageBox.back().Get() == top)
        m_listButtonMessageBox.pop_back();
    m_listButton.pop_back();
    return true;
}

void QJBackButtonManager::OnBackKey() {
    // A fade or the wait overlay blocks everything but the network box.
    if (QJCommonUI* ui = QJCommonUI::Instance; ui && ui->CannotUseBackButton()) {
        // While blocked, the press counts only if the newest message-box button is the network
        // box's; otherwise it is swallowed.
        QJUI_MessageBox* net = ui->m_MessageBoxUI_Network.Get();
        if (!m_listButtonMessageBox.empty() && net &&
            m_listButtonMessageBox.back().Get() == net->m_Button_Back.Get())
            click(m_listButtonMessageBox.back().Get());
        return;
    }
    // Destroyed entries go first, so the hidden check and the click below work on a live top.
    removeDestroyed();
    removeHiddenTop();
    if (!m_listButton.empty()) {
        QJTutorialManager* tutorial = QJTutorialManager::Instance;
        if (!tutorial || !tutorial->IsTutotialPlaying()) {
            click(m_listButton.back().Get());
            return;
        }
        // During a tutorial, window buttons are skipped: with [window, box] the box is clicked,
        // with [window] alone the exit prompt appears.
        if (!m_listButtonMessageBox.empty()) {
            click(m_listButtonMessageBox.back().Get());
            return;
        }
    }
    if (QJGameMain* main = QJGameMain::Instance) {
        main->ShowExitGameMessageBox();
    } else if (QJTitle* title = QJTitle::Instance) {
        title->ShowExitGameMessageBox();
    }
}

#pragma once
// A horizontal list of pages that snaps: on the same object as a ScrollView whose content holds one
// page per active child, each as wide as the view. A drag past the swipe threshold turns one page,
// a shorter one springs back to the nearest; code turns pages too. The change callback reports the
// new page once the turn starts.

#include <functional>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/input/PointerHandler.h"

namespace engine {

class ScrollView;

class PageList : public Component, public PointerHandler {
public:
    int m_nStartingPage = 0;
    float m_fTransitionSpeed = 7.5f;  // share of the remaining way per second, roughly
    float m_fSwipeThreshold = 0.2f;   // share of a page width

    std::function<void(int page)> onPageChanged;

    static void Bind(Binder<PageList>& b);

    int CurrentPage() const { return m_page; }
    int PageCount() const;
    void GoToPage(int page);
    void NextPage() { GoToPage(m_page + 1); }
    void PreviousPage() { GoToPage(m_page - 1); }
    bool IsMoving() const { return m_moving; }

    void Start() override;
    void Update(float dt) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    bool WantsDrag() const override { return true; }

private:
    ScrollView* scroll() const;
    float pageWidth() const;
    // The content x that shows page i.
    float targetX(int page) const;

    int m_page = 0;
    bool m_moving = false;
    bool m_started = false;
    float m_dragStartX = 0.0f;
    int m_dragStartPage = 0;
};

}  // namespace engine

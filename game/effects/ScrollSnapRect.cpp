/*
 * Pages a scroll view: it lays the content's children out one view-size apart, stores the content
 * position that brings each into view, and moves the content between those positions. CountPages
 * has to run before SetPage, which reads the positions it fills. From then on update() drives the
 * work: it recounts when the number of children changes, turns the scroll view's dragging state
 * into begin, drag and end calls, and eases toward _lerpTo while _lerp is set. Button presses and
 * finished drags both end in LerpToPage.
 */
#include "game/effects/ScrollSnapRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void ScrollSnapRect::start() {
    scroll_ = obj().get<eng::ScrollView>();
    if (nextButton)
        if (auto* b = nextButton->get<eng::Button>()) b->addListener(this, "NextScreen");
    if (prevButton)
        if (auto* b = prevButton->get<eng::Button>()) b->addListener(this, "PreviousScreen");
    CountPages();
    SetPage(startingPage);
}

// Pages are counted once the list's cells exist, and again whenever the content gains or loses
// a child, so a list filled after its scene started still pages.
void ScrollSnapRect::CountPages() {
    if (!scroll_ || !scroll_->content) return;
    eng::Object* content = scroll_->content;
    _pageCount = content->childCount();
    countedChildren_ = _pageCount;
    // Both flags on, or both off, names no single direction, so paging falls back to horizontal.
    if (scroll_->horizontal == scroll_->vertical) {
        eng::Log::line("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
        _horizontal = true;
    } else {
        _horizontal = scroll_->horizontal;
    }
    float pageSize = std::round(_horizontal ? obj().size.x : obj().size.y);
    // A swipe as long as a page is no longer a quick flick: OnEndDrag sends it to the nearest page
    // instead.
    _fastSwipeThresholdMaxLimit = int(pageSize);
    float length = pageSize * float(std::max(_pageCount, 1));
    content->size = _horizontal ? eng::Vec2{length, obj().size.y} : eng::Vec2{obj().size.x, length};
    _pagePositions.clear();
    for (int i = 0; i < _pageCount; ++i) {
        // Slots count from the middle of the content: three pages of 400 give length 1200 and
        // slots -400, 0 and 400. The content moves the opposite way to show a page, so the stored
        // x is 400, 0 and -400.
        float slot = -length / 2 + pageSize / 2 + pageSize * float(i);
        eng::Object* page = content->child(i);
        if (_horizontal) {
            page->localPosition = {slot, 0, page->localPosition.z};
            _pagePositions.push_back({-slot, content->localPosition.y});
        } else {
            // Vertically the signs swap, because the first page has the greatest y: with the same
            // numbers page 0 sits at 400 and the content goes to -400.
            page->localPosition = {0, -slot, page->localPosition.z};
            _pagePositions.push_back({content->localPosition.x, slot});
        }
    }
    // Icons are used only when there is exactly one per page and each has an Image; otherwise
    // SetPageSelection does nothing.
    _showPageSelection = false;
    if (pageSelectionIcons) {
        if (pageSelectionIcons->childCount() == _pageCount) {
            _showPageSelection = true;
            for (int i = 0; i < _pageCount; ++i)
                if (!pageSelectionIcons->child(i)->get<eng::Image>()) {
                    eng::Log::line("Page selection icon at position " + std::to_string(i) + " is missing Image component");
                    _showPageSelection = false;
                }
        } else {
            eng::Log::line("Different count of pages and selection icons - will not show page selection");
        }
    }
    // Forgets which icon was painted, so the next SetPageSelection paints even for the same page.
    _previousPageSelectionIndex = -1;
}

// Jumps without easing. A non-zero page count means CountPages found the scroll view and its
// content, so they are not checked again.
void ScrollSnapRect::SetPage(int page) {
    if (_pageCount == 0) return;
    _currentPage = std::clamp(page, 0, _pageCount - 1);
    eng::Vec2 p = _pagePositions[std::size_t(_currentPage)];
    scroll_->content->localPosition.x = p.x;
    scroll_->content->localPosition.y = p.y;
    SetPageSelection(_currentPage);
    ShowArrows();
}

void ScrollSnapRect::LerpToPage(int page) {
    // With no page there is no range to clamp to: nothing moves.
    if (_pageCount == 0 || !scroll_) return;
    // The current page changes at once, not on arrival, so a second press during the glide steps
    // on from the target.
    _currentPage = std::clamp(page, 0, _pageCount - 1);
    _lerpTo = _pagePositions[std::size_t(_currentPage)];
    _lerp = true;
    scroll_->velocity = {};
    ShowArrows();
}

void ScrollSnapRect::ShowArrows() {
    auto tint = [](eng::Object* arrow, bool atEnd) {
        if (auto* img = arrow ? arrow->get<eng::Image>() : nullptr) img->color = atEnd ? kArrowAtEnd : kArrowLive;
    };
    tint(prevButton, _currentPage <= 0);
    tint(nextButton, _currentPage >= _pageCount - 1);
}

void ScrollSnapRect::NextScreen() { LerpToPage(_currentPage + 1); }
void ScrollSnapRect::PreviousScreen() { LerpToPage(_currentPage - 1); }

void ScrollSnapRect::update() {
    if (!scroll_ || !scroll_->content) return;
    if (scroll_->content->childCount() != countedChildren_) {
        CountPages();
        SetPage(_currentPage);
    }
    // The scroll view tells when a drag starts and ends; the page follows.
    bool dragging = scroll_->dragging();
    // The first frame of a drag makes both calls: OnBeginDrag stops a running glide, then OnDrag
    // records where and when the drag began.
    if (dragging && !scrollWasDragging_) {
        OnBeginDrag();
        OnDrag();
    } else if (dragging) {
        OnDrag();
    } else if (scrollWasDragging_) {
        OnEndDrag();
    }
    scrollWasDragging_ = dragging;

    if (_lerp) {
        float dt = eng::Engine::get().clock.realDeltaTime;
        eng::Vec2 at = ContentPos();
        // Covers a share of the remaining distance: rate 10 at 0.016 s gives 16 percent. The cap
        // at 1 keeps a frame longer than 0.1 s from overshooting.
        float k = std::min(decelerationRate * dt, 1.0f);
        eng::Vec2 next{at.x + (_lerpTo.x - at.x) * k, at.y + (_lerpTo.y - at.y) * k};
        float dx = _lerpTo.x - next.x, dy = _lerpTo.y - next.y;
        // Easing alone would keep creeping closer, so within half a unit (0.25 is its square) the
        // content lands on the target.
        if (dx * dx + dy * dy < 0.25f) {
            next = _lerpTo;
            _lerp = false;
            scroll_->velocity = {};
        }
        scroll_->content->localPosition.x = next.x;
        scroll_->content->localPosition.y = next.y;
        if (_showPageSelection) SetPageSelection(GetNearestPage());
    }
}

void ScrollSnapRect::OnBeginDrag() {
    _lerp = false;
    _dragging = false;
}

void ScrollSnapRect::OnDrag() {
    if (!_dragging) {
        _dragging = true;
        _timeStamp = eng::Engine::get().clock.realTime;
        _startPosition = ContentPos();
    } else if (_showPageSelection) {
        SetPageSelection(GetNearestPage());
    }
}

void ScrollSnapRect::OnEndDrag() {
    eng::Vec2 at = ContentPos();
    // Positive means toward the next page on either axis: that page needs a smaller content x but
    // a larger content y.
    float distance = _horizontal ? _startPosition.x - at.x : -(_startPosition.y - at.y);
    double took = eng::Engine::get().clock.realTime - _timeStamp;
    // _currentPage is still the page from before the drag. With the default limits and pages of
    // 400, 150 units in 0.2 s step one page; 150 units in 0.5 s, or 450 units, go to the nearest
    // page.
    if (took < fastSwipeThresholdTime && std::fabs(distance) > float(fastSwipeThresholdDistance) &&
        std::fabs(distance) < float(_fastSwipeThresholdMaxLimit))
        LerpToPage(distance > 0 ? _currentPage + 1 : _currentPage - 1);
    else
        LerpToPage(GetNearestPage());
    _dragging = false;
}

int ScrollSnapRect::GetNearestPage() const {
    eng::Vec2 at = ContentPos();
    int best = 0;
    float bestD = INFINITY;
    for (int i = 0; i < int(_pagePositions.size()); ++i) {
        float dx = _pagePositions[std::size_t(i)].x - at.x, dy = _pagePositions[std::size_t(i)].y - at.y;
        float d = dx * dx + dy * dy;
        // Strictly less, so of two equally near pages the earlier one wins.
        if (d < bestD) bestD = d, best = i;
    }
    return best;
}

void ScrollSnapRect::SetPageSelection(int page) {
    if (!_showPageSelection || page == _previousPageSelectionIndex) return;
    if (_previousPageSelectionIndex >= 0 && _previousPageSelectionIndex < pageSelectionIcons->childCount())
        if (auto* img = pageSelectionIcons->child(_previousPageSelectionIndex)->get<eng::Image>())
            img->sprite = unselectedPage;
    if (page >= 0 && page < pageSelectionIcons->childCount())
        if (auto* img = pageSelectionIcons->child(page)->get<eng::Image>()) img->sprite = selectedPage;
    _previousPageSelectionIndex = page;
}

eng::Vec2 ScrollSnapRect::ContentPos() const {
    if (!scroll_ || !scroll_->content) return {};
    return {scroll_->content->localPosition.x, scroll_->content->localPosition.y};
}

FS_OPS_LIST(ScrollSnapRect, FS_SCROLLSNAPRECT_OPS)

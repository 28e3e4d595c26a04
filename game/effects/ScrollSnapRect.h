#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/ScrollView.h"

// ScrollSnapRect's operations by name: declared in the class, registered in its .cpp.
#define FS_SCROLLSNAPRECT_OPS(OP, INT, TEXT) \
    /* Buttons. */ \
    OP(NextScreen) OP(PreviousScreen) INT(LerpToPage)

// A paged scroll view: the content holds one child per page; a drag ends on the nearest page,
// a quick short swipe goes one page on, and the next and previous buttons step a page.
class ScrollSnapRect : public eng::Behaviour {
    FS_BEHAVIOUR(ScrollSnapRect)
public:
    int startingPage = 0;
    float fastSwipeThresholdTime = 0.3f;
    int fastSwipeThresholdDistance = 100;
    float decelerationRate = 10;
    eng::Object* prevButton = nullptr;
    eng::Object* nextButton = nullptr;
    std::string unselectedPage;
    std::string selectedPage;
    eng::Object* pageSelectionIcons = nullptr;
    // The arrows stay tappable at the ends of the list but look dimmed there.
    static constexpr eng::Color kArrowLive{255, 255, 255, 255};
    static constexpr eng::Color kArrowAtEnd{255, 255, 255, 90};
    void remapRefs(const eng::RefMap& m) override { m(prevButton), m(nextButton), m(pageSelectionIcons), m(scroll_); }

    FS_DECLARE_OPS(FS_SCROLLSNAPRECT_OPS)
    // Drags, as the scroll view reports them (also callable by tests).
    void OnBeginDrag();
    void OnDrag();
    void OnEndDrag();

    int pageCount() const { return _pageCount; }
    int currentPage() const { return _currentPage; }
    bool animating() const { return _lerp; }

protected:
    void start() override;
    void update() override;

private:
    void CountPages();
    void SetPage(int page);
    int GetNearestPage() const;
    void SetPageSelection(int page);
    void ShowArrows();
    eng::Vec2 ContentPos() const;

    eng::ScrollView* scroll_ = nullptr;
    int _fastSwipeThresholdMaxLimit = 0;
    bool _horizontal = true;
    int _pageCount = 0;
    int _currentPage = 0;
    bool _lerp = false;
    eng::Vec2 _lerpTo{};
    std::vector<eng::Vec2> _pagePositions;
    bool _dragging = false;
    double _timeStamp = 0;
    eng::Vec2 _startPosition{};
    bool _showPageSelection = false;
    int _previousPageSelectionIndex = -1;
    bool scrollWasDragging_ = false;
    int countedChildren_ = -1;
};

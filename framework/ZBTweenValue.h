#pragma once
// The segment queue and value of one kind of tween (float, vector, colour), shared by the three; the
// kind gives its segment (with its own names for the two end points, From and To naming them here)
// and the interpolation between them.

#include <vector>

#include "framework/ZBTween.h"

template <class T, class Segment, T Segment::*From, T Segment::*To>
class ZBTweenValue : public ZBTween {
public:
    using cTweenDataValue = Segment;

    // Drops the queue, then plays one segment from -> to.
    void StartTween(const T& from, const T& to, float duration, bool repeat) {
        ResetTween();
        appendSegment(from, to, duration, repeat);
    }

    // Appends a segment that starts where the last queued one ends (the default value when none is
    // queued, not the current value).
    void AddTween(const T& to, float duration, bool repeat) {
        const T from = m_listTweenData.empty() ? m_defaultValue : m_listTweenData.back().*To;
        appendSegment(from, to, duration, repeat);
    }

    void SetDefaultValue(const T& value) {
        m_defaultValue = value;
        if (m_listTweenData.empty()) m_CurrentValue = value;
    }
    const T& GetDefaultValue() const { return m_defaultValue; }

    const T& CurrentValue() const { return m_CurrentValue; }
    void SetCurrentValue(const T& value) { m_CurrentValue = value; }

protected:
    explicit ZBTweenValue(const T& defaultValue)
        : m_CurrentValue(defaultValue), m_defaultValue(defaultValue) {
        // Buttons queue two segments per press; keep that from allocating.
        m_listTweenData.reserve(4);
    }

    virtual T interpolate(const T& a, const T& b, float t) const = 0;

    void calcCurrentValue() override {
        if (m_listTweenData.empty()) {
            m_CurrentValue = m_defaultValue;
            return;
        }
        const cTweenDataValue& head = m_listTweenData.front();
        m_CurrentValue = interpolate(head.*From, head.*To, ratioForValue());
    }

    std::size_t segmentCount() const override { return m_listTweenData.size(); }
    cTweenData& headSegment() override { return m_listTweenData.front(); }
    cTweenData& lastSegment() override { return m_listTweenData.back(); }
    void removeHead() override { m_listTweenData.erase(m_listTweenData.begin()); }
    void removeLast() override { m_listTweenData.pop_back(); }
    void moveHeadToEnd() override {
        if (m_listTweenData.size() < 2) return;
        const cTweenDataValue head = m_listTweenData.front();
        m_listTweenData.erase(m_listTweenData.begin());
        m_listTweenData.push_back(head);
    }
    void clearSegments() override { m_listTweenData.clear(); }

    std::vector<cTweenDataValue> m_listTweenData;
    T m_CurrentValue;
    T m_defaultValue;

private:
    void appendSegment(const T& from, const T& to, float duration, bool repeat) {
        cTweenDataValue seg;
        seg.*From = from;
        seg.*To = to;
        m_listTweenData.push_back(seg);
        onSegmentAdded(duration, repeat);
    }
};

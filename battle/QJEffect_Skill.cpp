/*
 * Draws ten short jagged lines around a fighter while its current skill has time left. Initialize
 * sizes the area from the fighter's collider and creates one child object per line; OnTick then
 * shows or hides them and advances each line's own clock. A clock passing 1 gives the line a new
 * random place, and at steps in between only its kinks are redrawn. Start, end and clock live in
 * each line record, and makePoints turns them into renderer points.
 */
#include "battle/QJEffect_Skill.h"

#include <cmath>
#include <numbers>

#include "battle/QJBoxCollider2D.h"
#include "battle/QJCharacter.h"
#include "battle/QJVector.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/LineRenderer.h"

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
}

void QJEffect_Skill::Initialize(QJCharacter* owner, engine::Object* goParent, const std::string& material,
                                engine::Color color) {
    m_owner = owner;
    m_Material = material;
    m_Color = engine::Color(0.8f * color.r, 0.8f * color.g, 0.8f * color.b, color.a);
    m_fHalfWidth = 50.0f;
    m_fHeight = 50.0f;
    if (auto* box = owner->GetObject()->GetComponent<QJBoxCollider2D>()) {
        const float scale = owner->GetGameData()->GetScale();
        // The box's far edge from the fighter's origin, scaled: offset 0, size 80 and scale 1 give
        // 40, which the inset below cuts to 28.
        m_fHalfWidth = (box->m_vOffset.x + box->m_vSize.x * 0.5f) * scale;
        m_fHeight = (box->m_vOffset.y + box->m_vSize.y * 0.5f) * scale;
    }
    m_fLineLength = 12.0f;
    m_fHalfWidth -= 12.0f;
    m_fHeight -= 30.0f;
    engine::World* w = owner->GetWorld();
    const float sx = goParent->GetTransform().localScale.x;
    for (int i = 0; i < kLines; ++i) {
        cLineRender& line = m_aLineRender[static_cast<size_t>(i)];
        line.m_GameObject = w->CreateObject("LineRender_" + std::to_string(i), goParent);
        engine::Transform& t = line.m_GameObject->GetTransform();
        t.localPosition = {0.0f, 0.0f, -1.0f};
        const float k = sx != 0.0f ? 1.0f / sx : 1.0f;
        t.localScale = {k, k, k};
        line.m_LineRenderer = line.m_GameObject->AddComponent<engine::LineRenderer>();
        line.m_LineRenderer->m_strMaterial = material;
        line.m_LineRenderer->m_bUseWorldSpace = false;
        line.m_LineRenderer->m_StartColor = line.m_LineRenderer->m_EndColor = m_Color;
        line.m_LineRenderer->m_fStartWidth = 0.06f;
        line.m_LineRenderer->m_fEndWidth = 0.01f;
        line.m_LineRenderer->m_nSortingOrder = 100;
        line.m_ListPoints.reserve(5);
        // Clocks start at 0, 0.1 and so on up to 0.9, so the lines do not all jump to new places
        // together.
        line.m_fTime = static_cast<float>(i) / 10.0f;
        startLineRenderer(line);
    }
    // m_bActive begins as true, so on first use this call passes the equality test and really
    // hides the new objects.
    setLinesActive(false);
}

void QJEffect_Skill::startLineRenderer(cLineRender& line) {
    engine::Random& rnd = qj::Rand();
    line.m_vStart = {rnd.Range(-m_fHalfWidth, m_fHalfWidth), rnd.Range(0.0f, m_fHeight) + m_fLineLength,
                     0.0f};
    const float a = static_cast<float>(rnd.Range(0, 360)) * kDegToRad;
    // This is (1, 1) turned by the angle, with length about 1.41, so a line spans about 17 units
    // in x and y, not 12.
    const engine::Vec3 dir{std::cos(a) - std::sin(a), std::sin(a) + std::cos(a), 1.0f};
    line.m_vEnd = qj::Add(line.m_vStart, qj::Mul(dir, m_fLineLength));
    makePoints(line);
}

engine::Vec3 QJEffect_Skill::makePointsSub(engine::Vec3 a, engine::Vec3 b, float r) {
    const engine::Vec3 d = qj::Sub(b, a);
    // The direction turned by 90 degrees in the plane; r sets both how far along the point lies
    // and how far it may stray sideways.
    const engine::Vec3 side{-d.y, d.x, d.z};
    return qj::Add(qj::Add(a, qj::Mul(d, r)), qj::Mul(side, qj::Rand().Range(-r, r)));
}

void QJEffect_Skill::makePoints(cLineRender& line) {
    auto& pts = line.m_ListPoints;
    pts.clear();
    // The tail moves up to 80% of the way to the fixed end, so a line shortens as it ages.
    const engine::Vec3 p0 = qj::Lerp(line.m_vStart, line.m_vEnd, line.m_fTime * 0.8f);
    const engine::Vec3 p1 = makePointsSub(p0, line.m_vEnd, 0.25f);
    // Taking 1/4, then 1/3, then 1/2 of what remains spaces the points about evenly, near 25%, 50%
    // and 75%.
    const engine::Vec3 p2 = makePointsSub(p1, line.m_vEnd, 1.0f / 3.0f);
    const engine::Vec3 p3 = makePointsSub(p2, line.m_vEnd, 0.5f);
    pts.push_back(p0);
    pts.push_back(p1);
    pts.push_back(p2);
    pts.push_back(p3);
    pts.push_back(line.m_vEnd);
    line.m_LineRenderer->m_aPositions.assign(pts.begin(), pts.end());
}

void QJEffect_Skill::setLinesActive(bool bActive) {
    if (m_bActive == bActive) return;
    m_bActive = bActive;
    for (cLineRender& line : m_aLineRender)
        if (line.m_GameObject) line.m_GameObject->SetActive(bActive);
}

void QJEffect_Skill::OnTick(float fDeltaTime) {
    if (!m_owner || !m_owner->GetGameData() || m_owner->GetGameData()->CurrentSkillDuration() <= 0.0f) {
        setLinesActive(false);
        return;
    }
    setLinesActive(true);
    for (cLineRender& line : m_aLineRender) {
        const float before = line.m_fTime;
        line.m_fTime += 3.0f * fDeltaTime;
        if (line.m_fTime > 1.0f) {
            // Subtracting 1 instead of resetting to 0 keeps the lines' clocks staggered.
            line.m_fTime -= 1.0f;
            startLineRenderer(line);
        } else if (std::floor(5.0f * before) != std::floor(5.0f * line.m_fTime)) {
            // The floor changes at each fifth of the clock, so between jumps the kinks are redrawn
            // at 0.2, 0.4, 0.6 and 0.8, not each frame.
            makePoints(line);
        }
    }
}

// Hides the lines only for now: an OnTick with skill time left shows them again.
void QJEffect_Skill::StopEffect() { setLinesActive(false); }

/*
 * Draws a bolt as jagged lines: a main line to the target, two forks off it and three short sparks
 * at its tip. InitializeProjectile_Sub creates the line objects on first use, shapes them and
 * deals the damage; the ticks afterwards only animate. The points are rebuilt halfway through, and
 * the end switches the lines off before the base class returns the shot to the pool.
 */
#include "battle/QJProjectile_LightningBolt.h"

#include <cmath>
#include <numbers>

#include "battle/QJVector.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/UiFields.h"

ENGINE_REGISTER_COMPONENT(QJProjectile_LightningBolt);

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
}

void QJProjectile_LightningBolt::Bind(engine::Binder<QJProjectile_LightningBolt>& b) {
    b.Field("m_fStartHeight_from", &QJProjectile_LightningBolt::m_fStartHeight_from);
    b.Field("m_fStartHeight_to", &QJProjectile_LightningBolt::m_fStartHeight_to);
    b.Field("m_fStartHeight_XDivideBy_from", &QJProjectile_LightningBolt::m_fStartHeight_XDivideBy_from);
    b.Field("m_fStartHeight_XDivideBy_to", &QJProjectile_LightningBolt::m_fStartHeight_XDivideBy_to);
    b.Field("m_Material", &QJProjectile_LightningBolt::m_Material);
    b.Field("m_Color", &QJProjectile_LightningBolt::m_Color);
}

void QJProjectile_LightningBolt::makeLineRenderer(int nIdx, float fWidthStart, float fWidthEnd) {
    cLineRender& line = m_aLineRender[static_cast<size_t>(nIdx)];
    line.m_GameObject = GetWorld()->CreateObject("LineRender_" + std::to_string(nIdx), GetObject());
    line.m_LineRenderer = line.m_GameObject->AddComponent<engine::LineRenderer>();
    line.m_LineRenderer->m_strMaterial = m_Material;
    // Points are relative to the shot, which is why makePoints subtracts the start position from
    // the target's.
    line.m_LineRenderer->m_bUseWorldSpace = false;
    line.m_LineRenderer->m_StartColor = line.m_LineRenderer->m_EndColor = m_Color;
    line.m_LineRenderer->m_fStartWidth = fWidthStart;
    line.m_LineRenderer->m_fEndWidth = fWidthEnd;
    line.m_LineRenderer->m_nSortingOrder = 101;
    // The longest line has 65 points, so rebuilding it stays within this room.
    line.m_ListPoints.reserve(80);
    line.m_fWidthStart = fWidthStart;
    line.m_fWidthEnd = fWidthEnd;
}

bool QJProjectile_LightningBolt::InitializeProjectile_Sub(const std::string& strSubType) {
    engine::Vec3 p = localPosition();
    setLocalPosition({p.x, p.y, 0.0f});
    // The line objects stay with the shot through the pool, so later uses only switch them on
    // again.
    if (!m_bLinesMade) {
        m_bLinesMade = true;
        const bool thin = strSubType == "lightning2";
        makeLineRenderer(0, thin ? 0.06f : 0.12f, thin ? 0.09f : 0.18f);
        for (int i = 1; i < kLines; ++i)
            makeLineRenderer(i, thin ? 0.07f : 0.15f, 0.01f);
    }
    for (cLineRender& line : m_aLineRender) {
        line.m_GameObject->SetActive(true);
        // Drawn at zero width until the delay has passed.
        line.m_LineRenderer->m_fStartWidth = line.m_LineRenderer->m_fEndWidth = 0.0f;
    }
    makePoints();
    // The hit lands when the shot is fired, even with a delay set; the delay holds back only the
    // drawing.
    onDamage();
    return true;
}

void QJProjectile_LightningBolt::makePoints() {
    const engine::Vec3 s{0.0f, m_fStartOffsetY, 0.0f};
    engine::Vec3 e = qj::Sub(m_vLastTargetPosition, m_vStartPosition);
    e.y += m_fTargetOffsetY;
    const float length = qj::Length(qj::Sub(e, s));
    // The main line has to come first, since forks and sparks read its points.
    makePoints_sub(0, s, e, 5);
    const int n = static_cast<int>(m_aLineRender[0].m_ListPoints.size());
    // With 65 points, the first fork starts around points 26 to 39 and the second around 39 to 52.
    forkFrom(1, n * 2 / 5, n * 3 / 5, 0.15f, length);
    forkFrom(2, n * 3 / 5, n * 4 / 5, 0.25f, length);
    const auto& main = m_aLineRender[0].m_ListPoints;
    const engine::Vec3 tip = main.back();
    const engine::Vec3 u = qj::Normalized(qj::Sub(tip, main[main.size() - 2]));
    engine::Random& rnd = qj::Rand();
    // Degrees relative to the bolt's last segment: one spark to each side and one roughly ahead.
    const float angles[3][2] = {{-95.0f, -55.0f}, {-15.0f, 15.0f}, {55.0f, 95.0f}};
    for (int k = 0; k < 3; ++k) {
        const float a = rnd.Range(angles[k][0], angles[k][1]) * kDegToRad;
        const engine::Vec3 turned{std::cos(a) * u.x - std::sin(a) * u.y,
                                  std::sin(a) * u.x + std::cos(a) * u.y, u.z};
        makePoints_sub(3 + k, tip, qj::Add(tip, qj::Mul(turned, rnd.Range(24.0f, 40.0f))), 2);
    }
}

void QJProjectile_LightningBolt::forkFrom(int nIdx, int iFrom, int iTo, float fLength, float fTotal) {
    const auto& main = m_aLineRender[0].m_ListPoints;
    int i = qj::Rand().Range(iFrom, iTo);
    // Kept between 1 and the last index, because the direction is taken from the point before.
    if (i < 1) i = 1;
    if (i >= static_cast<int>(main.size())) i = static_cast<int>(main.size()) - 1;
    const engine::Vec3 p = main[static_cast<size_t>(i)];
    const engine::Vec3 u = qj::Normalized(qj::Sub(p, main[static_cast<size_t>(i - 1)]));
    // The fork runs on straight along that segment: 0.15 of a total of 200 gives a length of 30.
    makePoints_sub(nIdx, p, qj::Add(p, qj::Mul(u, fTotal * fLength)), 2);
}

void QJProjectile_LightningBolt::makePoints_sub(int nIdx, engine::Vec3 vStart, engine::Vec3 vEnd, int nStep) {
    cLineRender& line = m_aLineRender[static_cast<size_t>(nIdx)];
    auto& pts = line.m_ListPoints;
    pts.clear();
    pts.push_back(vStart);
    pts.push_back(vEnd);
    engine::Random& rnd = qj::Rand();
    // Only the main line gets this raised extra point, and only if both heights are above zero. A
    // divisor of 2 puts it halfway along.
    if (nIdx == 0 && m_fStartHeight_from > 0.0f && m_fStartHeight_to > 0.0f) {
        const engine::Vec3 d = qj::Sub(pts[1], pts[0]);
        const float div = rnd.Range(m_fStartHeight_XDivideBy_from, m_fStartHeight_XDivideBy_to);
        const engine::Vec3 m = qj::Add(pts[0], qj::Mul(d, div != 0.0f ? 1.0f / div : 0.0f));
        pts.insert(pts.begin() + 1, {m.x, m.y + rnd.Range(m_fStartHeight_from, m_fStartHeight_to), m.z});
    }
    // Each pass splits every segment at its middle and shifts the new point sideways by up to 15%
    // of the segment's length: at most 15 for a length of 100. Five passes turn 2 segments into
    // 64. The step of 2 skips the point just inserted.
    for (int pass = 0; pass < nStep; ++pass) {
        for (size_t i = 1; i < pts.size(); i += 2) {
            const engine::Vec3 d = qj::Sub(pts[i], pts[i - 1]);
            const engine::Vec3 m = qj::Add(pts[i - 1], qj::Mul(d, 0.5f));
            const engine::Vec3 v = qj::Normalized({-d.y, d.x, d.z});
            pts.insert(pts.begin() + static_cast<long>(i),
                       qj::Add(m, qj::Mul(v, qj::Length(d) * 0.15f * rnd.Range(-1.0f, 1.0f))));
        }
    }
    line.m_LineRenderer->m_aPositions.assign(pts.begin(), pts.end());
}

void QJProjectile_LightningBolt::onTick_sub(float dt) {
    const float before = m_fTime;
    // Time runs from 0 to 1 at triple speed, so the bolt shows for about a third of a second.
    m_fTime += 3.0f * dt;
    if (m_fTime >= 1.0f) {
        m_fTime = 1.0f;
        projectileFinished_destroy();
        return;
    }
    // Zero at both ends and 1 in the middle, so the lines swell and then fade.
    const float k = std::sin(std::numbers::pi_v<float> * m_fTime);
    for (cLineRender& line : m_aLineRender) {
        line.m_LineRenderer->m_fStartWidth = k * line.m_fWidthStart;
        line.m_LineRenderer->m_fEndWidth = k * line.m_fWidthEnd;
    }
    // True only when the time crosses 0.5, for example from 0.45 to 0.55. The new shape uses the
    // aim refreshed by onTick.
    if (std::floor(2.0f * before) != std::floor(2.0f * m_fTime)) makePoints();
}

void QJProjectile_LightningBolt::projectileFinished_destroy() {
    // The objects are null if the shot ends before its lines were made.
    for (cLineRender& line : m_aLineRender)
        if (line.m_GameObject) line.m_GameObject->SetActive(false);
    QJProjectile::projectileFinished_destroy();
}

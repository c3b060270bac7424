/*
 * Serves objects from free lists and takes them back switched off. For effects, gauges, texts and
 * projectiles, a request looks first in the list of the wanted parent, then in the list of the
 * pool's own object, and copies a template only when both are empty; a return files the object
 * under the parent it has at that moment. The Clear methods move free objects from a parent's list
 * to the pool's own. Fighters are filed by model path instead, and Update must run after their
 * release so that their machines reach the spare list.
 */
#include "battle/QJObjectPool.h"

#include <algorithm>

#include "battle/QJCharacter.h"
#include "battle/QJEffect_Hit.h"
#include "battle/QJEffect_Smoke.h"
#include "battle/QJInGameUI_DamageText.h"
#include "battle/QJInGameUI_HPGauge.h"
#include "battle/QJProjectile.h"
#include "battle/QJUnitStateMachine.h"
#include "battle/QJVector.h"
#include "engine/Log.h"
#include "engine/World.h"

ENGINE_REGISTER_COMPONENT(QJObjectPool);

void QJObjectPool::Bind(engine::Binder<QJObjectPool>& b) {
    b.Field("m_HitEffect", &QJObjectPool::m_HitEffect);
    b.Field("m_SmokeEffect", &QJObjectPool::m_SmokeEffect);
    b.Field("m_HPGauge", &QJObjectPool::m_HPGauge);
    // The gauge and damage text paths have no default in the class, so without a value bound here
    // take finds an empty path and makes none.
    b.Field("m_DamageText", &QJObjectPool::m_DamageText);
    b.Field("m_strProjectileSprites", &QJObjectPool::m_strProjectileSprites);
}

void QJObjectPool::Awake() {
    // A second pool removes its own object and returns before it touches s_instance or fills its
    // tables, so the first one stays in charge.
    if (s_instance && s_instance != this) {
        GetWorld()->Destroy(GetObject());
        return;
    }
    s_instance = this;
    engine::Object* own = GetObject();
    // The entry for the pool's own object is made up front in each map. The Clear methods hold an
    // iterator to a parent's entry while they look up this one; because it exists already, that
    // lookup inserts nothing and cannot rehash the map under the iterator.
    m_dictlist_HitEffect_Unused[own];
    m_dictlist_SmokeEffect_Unused[own];
    m_dictlist_HPGauge_Unused[own];
    m_dictlist_DamageText_Unused[own];
    m_dictdictlist_Projectile_Unused[own];
    makeSpriteKinds();
}

void QJObjectPool::OnDestroy() {
    // The check matters for a second pool destroyed by Awake: its end must not clear the pointer
    // to the pool that is still in use.
    if (s_instance == this) s_instance = nullptr;
}

// The sprite projectile kinds of the shipped fighters: straight shots, shots that rise first and
// arcing ones; each picture is "<m_strProjectileSprites>/<sub-type>".
void QJObjectPool::makeSpriteKinds() {
    // A table that has entries already is left as it is, so a kind added through
    // AddSpriteProjectile before this runs keeps the built-in rows out.
    if (!m_SpriteProjectileDatas.empty()) return;
    struct Row {
        const char* name;
        eProjectileType type;
        float speed;
    };
    static constexpr Row kRows[] = {
        {"arrow", eProjectileType::Linear, 600.0f},     {"shuriken", eProjectileType::Linear, 500.0f},
        {"fireball", eProjectileType::UpAndGo, 400.0f}, {"dragonbreath", eProjectileType::UpAndGo, 450.0f},
        {"spirit", eProjectileType::Sine, 350.0f},      {"acorn", eProjectileType::Sine, 400.0f},
        {"darkball", eProjectileType::Sine, 350.0f},    {"doll", eProjectileType::Sine, 400.0f},
    };
    engine::World* w = GetWorld();
    for (const Row& row : kRows) {
        cSpriteProjectile kind;
        kind.m_SubTypeName = row.name;
        kind.m_ProjectileType = row.type;
        kind.m_Speed = row.speed;
        // Without a world the kind still gets its type and speed, only its picture list stays
        // empty.
        if (w)
            kind.m_SpriteArray.push_back(
                w->GetResources().LoadPicture(m_strProjectileSprites + "/" + row.name));
        m_SpriteProjectileDatas.push_back(std::move(kind));
    }
}

namespace {

// A free list has room for every object its parent holds, so that giving them all back (a fight's
// numbers fading, its shots landing) never grows it: the room is made when an object joins the
// parent, never while a steady fight runs.
template <class List>
void reserveFreeList(List& list, const engine::Object* goParent) {
    // Example: with room for 16 and 20 children under the parent, the list grows to 20. A null
    // parent has no children to count and is skipped.
    if (goParent != nullptr && list.capacity() < goParent->Children().size())
        list.reserve(goParent->Children().size());
}

}  // namespace

// Gets a free object for goParent, or null when there is no template, it fails to load, or the
// copy lacks the component T. The order of the three sources keeps the cheap case first: an object
// already under the parent needs no move in the tree.
template <class T>
T* QJObjectPool::take(FreeLists<T>& lists, engine::Object* goParent, const std::string& templatePath) {
    // This reference outlives the lookup of the pool's own entry below: an unordered_map may
    // rehash on insertion, but references to its values stay valid.
    auto& list = lists[goParent];
    T* item = nullptr;
    if (!list.empty()) {
        // Taken from the front while returns go to the back, so the object that has waited longest
        // is used first.
        item = list.front();
        list.erase(list.begin());
    } else if (auto& own = lists[GetObject()]; !own.empty()) {
        item = own.front();
        own.erase(own.begin());
        // Objects in the pool's own list may still hang under an earlier parent, since clearOf
        // does not move every kind; setting the parent here covers both cases.
        item->GetObject()->SetParent(goParent);
    } else {
        // A pool without a template for this kind hands out none (a battle without gauges).
        if (templatePath.empty()) return nullptr;
        engine::World* w = GetWorld();
        // With no world the template stays null too, so the check below also guards the use of w
        // further down.
        engine::TemplateRef t = w ? w->GetResources().LoadTemplate(templatePath) : nullptr;
        if (!t) {
            engine::Log::Error("LoadPrefab Failed : " + templatePath);
            return nullptr;
        }
        engine::Object* o = w->Instantiate(*t, goParent);
        item = o ? o->GetComponent<T>() : nullptr;
        if (!item) return nullptr;
    }
    // The object has joined the parent by now and is counted among its children, so the room
    // includes a place for its own return.
    if (item->GetObject()->Parent() == goParent) reserveFreeList(list, goParent);
    engine::Transform& tr = item->GetObject()->GetTransform();
    // A reused object still has the place, turn and size of its last use. They are reset before it
    // is switched on, so it never becomes active at the old spot.
    tr.localPosition = {};
    tr.localRotationZ = 0.0f;
    tr.localScale = {1.0f, 1.0f, 1.0f};
    item->GetObject()->SetActive(true);
    return item;
}

template <class T>
void QJObjectPool::giveBack(FreeLists<T>& lists, T* item) {
    if (!item) return;
    // The list is chosen by the current parent, not by the one it was taken for; an object moved
    // in between is filed where it now hangs.
    auto& list = lists[item->GetObject()->Parent()];
    // A second return of the same object must not add it again, or two later calls of take would
    // hand one object to two users.
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    item->GetObject()->SetActive(false);
}

template <class T>
void QJObjectPool::clearOf(FreeLists<T>& lists, engine::Object* goParent, bool reparent) {
    // The pool's own list is the destination; clearing it into itself would append to the vector
    // being walked.
    if (goParent == GetObject()) return;
    // Uses find rather than the index operator, so asking for a parent the pool has not met adds
    // no entry.
    auto it = lists.find(goParent);
    if (it == lists.end()) return;
    auto& own = lists[GetObject()];
    for (T* item : it->second) {
        own.push_back(item);
        // Without reparent the object stays a child of goParent although it is listed under the
        // pool; take moves it when it is handed out again.
        if (reparent) item->GetObject()->SetParent(GetObject());
    }
    // Empties the list but keeps the entry and its reserved room for the parent's next returns.
    it->second.clear();
}

QJEffect_Hit* QJObjectPool::GetHitEffect(engine::Object* goParent) {
    return take(m_dictlist_HitEffect_Unused, goParent, m_HitEffect);
}
void QJObjectPool::ReturnUsedHitEffect(QJEffect_Hit* effect) {
    giveBack(m_dictlist_HitEffect_Unused, effect);
}

QJEffect_Smoke* QJObjectPool::GetSmokeEffect(engine::Object* goParent) {
    return take(m_dictlist_SmokeEffect_Unused, goParent, m_SmokeEffect);
}
void QJObjectPool::ReturnUsedSmokeEffect(QJEffect_Smoke* effect) {
    giveBack(m_dictlist_SmokeEffect_Unused, effect);
}

QJInGameUI_HPGauge* QJObjectPool::GetHPGauge(engine::Object* goParent) {
    return take(m_dictlist_HPGauge_Unused, goParent, m_HPGauge);
}
void QJObjectPool::ReturnUsedHPGauge(QJInGameUI_HPGauge* gauge) {
    giveBack(m_dictlist_HPGauge_Unused, gauge);
}

QJInGameUI_DamageText* QJObjectPool::GetDamageText(engine::Object* goParent) {
    return take(m_dictlist_DamageText_Unused, goParent, m_DamageText);
}
void QJObjectPool::ReturnUsedDamageText(QJInGameUI_DamageText* text) {
    if (!text) return;
    auto& list = m_dictlist_DamageText_Unused[text->GetObject()->Parent()];
    // The same steps as giveBack, with ForceStop added before the object is switched off. The text
    // is listed first, so a return arriving from inside that call would find it there and add
    // nothing.
    if (std::find(list.begin(), list.end(), text) == list.end()) list.push_back(text);
    text->ForceStop();
    text->GetObject()->SetActive(false);
}

// Same order of sources as take, with one more level: within a parent the free shots are split by
// type. Sub-types share a list, since they differ only in what SetPorjectileType passes on.
QJProjectile* QJObjectPool::GetProjectile(engine::Object* goParent, std::string_view strProjectile) {
    // "type_sub" names the model by its type and hands the sub-type over; one word is both.
    std::string_view type = strProjectile;
    std::string_view sub = strProjectile;
    // Only the first two words count: "sprite_arrow_2" gives type "sprite" and sub-type "arrow",
    // while "arrow" alone gives "arrow" for both.
    if (const size_t cut = strProjectile.find('_'); cut != std::string_view::npos) {
        type = strProjectile.substr(0, cut);
        sub = strProjectile.substr(cut + 1);
        if (const size_t cut2 = sub.find('_'); cut2 != std::string_view::npos) sub = sub.substr(0, cut2);
    }
    TypeLists& parentTypes = m_dictdictlist_Projectile_Unused[goParent];
    auto pit = parentTypes.find(type);
    if (pit == parentTypes.end())
        pit = parentTypes.emplace(std::string(type), std::vector<QJProjectile*>()).first;
    TypeLists& ownTypes = m_dictdictlist_Projectile_Unused[GetObject()];
    // If goParent is the pool's own object, both references name one map. The type was added to it
    // just above, so this find succeeds and no second insertion can invalidate pit.
    auto oit = ownTypes.find(type);
    if (oit == ownTypes.end()) oit = ownTypes.emplace(std::string(type), std::vector<QJProjectile*>()).first;
    QJProjectile* p = nullptr;
    if (!pit->second.empty()) {
        p = pit->second.front();
        pit->second.erase(pit->second.begin());
    } else if (!oit->second.empty()) {
        p = oit->second.front();
        oit->second.erase(oit->second.begin());
        p->GetObject()->SetParent(goParent);
        reserveFreeList(pit->second, goParent);
    } else {
        const std::string path = "prefab/projectiles/prefab_proj_" + std::string(type);
        engine::World* w = GetWorld();
        engine::TemplateRef t = w ? w->GetResources().LoadTemplate(path) : nullptr;
        if (!t) {
            engine::Log::Error("LoadPrefab Failed : " + path);
            return nullptr;
        }
        engine::Object* o = w->Instantiate(*t, goParent);
        p = o ? o->GetComponent<QJProjectile>() : nullptr;
        if (!p) return nullptr;
        reserveFreeList(pit->second, goParent);
    }
    engine::Transform& tr = p->GetObject()->GetTransform();
    tr.localPosition = {};
    tr.localRotationZ = 0.0f;
    tr.localScale = {1.0f, 1.0f, 1.0f};
    p->GetObject()->SetActive(true);
    // Needed on reused shots as well, because the last use may have set another sub-type. The type
    // stored here is also the key under which ReturnUsedProjectile files the shot.
    p->SetPorjectileType(type, sub);
    return p;
}

void QJObjectPool::ReturnUsedProjectile(QJProjectile* projectile) {
    if (!projectile) return;
    TypeLists& types = m_dictdictlist_Projectile_Unused[projectile->GetObject()->Parent()];
    auto it = types.find(projectile->ProjectileType());
    if (it == types.end()) {
        // ClearAll emptied this parent's type lists while the shot flew: the parent takes it back
        // under a fresh list, switched off like any returned shot, rather than leaving a live
        // object outside the pool.
        engine::Log::Warning("ReturnUsedProjectile : " + projectile->ProjectileType() +
                             " type list was cleared; returned to a new one");
        it = types.emplace(projectile->ProjectileType(), std::vector<QJProjectile*>()).first;
    }
    if (std::find(it->second.begin(), it->second.end(), projectile) == it->second.end())
        it->second.push_back(projectile);
    projectile->GetObject()->SetActive(false);
}

// Unlike take, this neither switches a waiting fighter on nor resets its transform or parent: it
// comes as ReturnUsedCharacter left it, and the caller does the rest. A null result means the
// model could not be made.
QJCharacter* QJObjectPool::GetCharacter(std::string_view strPrefName) {
    auto it = m_dictlist_Character_Unused.find(strPrefName);
    if (it == m_dictlist_Character_Unused.end())
        it = m_dictlist_Character_Unused.emplace(std::string(strPrefName), std::vector<QJCharacter*>()).first;
    if (!it->second.empty()) {
        QJCharacter* c = it->second.front();
        it->second.erase(it->second.begin());
        return c;
    }
    return makeCharacter(strPrefName);
}

QJCharacter* QJObjectPool::makeCharacter(std::string_view strPrefName) {
    engine::World* w = GetWorld();
    engine::TemplateRef t = w ? w->GetResources().LoadTemplate(strPrefName) : nullptr;
    if (!t) {
        engine::Log::Error("LoadPrefab Failed : " + std::string(strPrefName));
        return nullptr;
    }
    engine::Object* o = w->Instantiate(*t, nullptr);
    QJCharacter* c = o ? o->GetComponent<QJCharacter>() : nullptr;
    if (!c) return nullptr;
    // ReturnUsedCharacter reads this name back as the key of the free list, so it has to be set
    // before the fighter leaves the pool.
    c->SetCharacterPrefName(strPrefName);
    return c;
}

void QJObjectPool::ReturnUsedCharacter(QJCharacter* character) {
    if (!character) return;
    auto& list = m_dictlist_Character_Unused[character->CharacterPrefName()];
    if (std::find(list.begin(), list.end(), character) == list.end()) list.push_back(character);
    character->GetObject()->SetActive(false);
    // The fighter is also noted for the next Update, once at most, even if it is returned twice in
    // a frame.
    if (std::find(m_listReturnedCharacters.begin(), m_listReturnedCharacters.end(), character) ==
        m_listReturnedCharacters.end()) {
        // Reserved at the first return only. Update empties the list with clear, which keeps the
        // room, so up to 64 returns a frame allocate nothing.
        if (m_listReturnedCharacters.capacity() == 0) m_listReturnedCharacters.reserve(64);
        m_listReturnedCharacters.push_back(character);
    }
}

void QJObjectPool::Update(float dt) {
    (void)dt;
    // A unit released inside its own body's tick may still have been running its machines then;
    // a frame later it is not, and a set-up elsewhere may use them.
    for (QJCharacter* c : m_listReturnedCharacters)
        if (!c->Initialized()) c->ReturnDroppedMachines();
    // Fighters skipped because they were set up again before this update are dropped from the list
    // too; their next release notes them anew.
    m_listReturnedCharacters.clear();
}

void QJObjectPool::PrewarmCharacters(QJBattleUnitHost* battle, QJGameData_Character* record,
                                     engine::Object* goParent, size_t n) {
    if (battle == nullptr || record == nullptr) return;
    const std::string strPrefName = record->GetCharacterPrefabName();
    auto it = m_dictlist_Character_Unused.find(strPrefName);
    if (it == m_dictlist_Character_Unused.end())
        it = m_dictlist_Character_Unused.emplace(strPrefName, std::vector<QJCharacter*>()).first;
    // n is the number that should wait in total, not the number to add: with 3 waiting and n at 5,
    // two are made.
    if (it->second.size() >= n) return;
    // A copy of the generator's state, put back at the end. The early returns lie before it, and
    // the break in the loop still reaches the restore.
    const engine::Random saved = qj::Rand();
    std::vector<QJCharacter*> made;
    while (it->second.size() + made.size() < n) {
        QJCharacter* c = makeCharacter(strPrefName);
        if (c == nullptr) break;  // logged; the spawn will log it again and give none
        if (goParent != nullptr) c->GetObject()->SetParent(goParent, false);
        c->SetCharacterGameData(battle, record);
        c->WarmUp();
        c->SetCharacterGameData(nullptr, nullptr);  // the record is the caller's, for this call only
        made.push_back(c);
    }
    // The iterator stays valid here: each unit carries strPrefName, so ReturnUsedCharacter finds
    // the existing entry and inserts none.
    for (QJCharacter* c : made)
        ReturnUsedCharacter(c);
    // Room for 16 more than now wait, so units beyond the warmed ones can come back without
    // growing the list.
    it->second.reserve(it->second.size() + 16);
    qj::Rand() = saved;
}

// The first match wins when a name occurs twice. The pointer leads into the vector, so it must not
// be kept across a call of AddSpriteProjectile, which may move the entries.
const QJObjectPool::cSpriteProjectile* QJObjectPool::FindSpriteProjectile(std::string_view strSubType) const {
    for (const cSpriteProjectile& k : m_SpriteProjectileDatas)
        if (k.m_SubTypeName == strSubType) return &k;
    return nullptr;
}

void QJObjectPool::Prewarm(engine::Object* goParent, size_t nHitEffects, size_t nSmokeEffects) {
    std::vector<QJEffect_Hit*> hits;
    std::vector<QJEffect_Smoke*> smokes;
    // All are taken before the first is given back. Returned one by one, the same object would be
    // handed out each time and only one would be made. Objects already free count towards the
    // number: with 4 free under the parent, a request for 10 adds 6.
    for (size_t i = 0; i < nHitEffects; ++i)
        if (QJEffect_Hit* e = GetHitEffect(goParent)) hits.push_back(e);
    for (size_t i = 0; i < nSmokeEffects; ++i)
        if (QJEffect_Smoke* e = GetSmokeEffect(goParent)) smokes.push_back(e);
    for (QJEffect_Hit* e : hits)
        ReturnUsedHitEffect(e);
    for (QJEffect_Smoke* e : smokes)
        ReturnUsedSmokeEffect(e);
}

void QJObjectPool::PrewarmDamageTexts(engine::Object* goParent, size_t n) {
    std::vector<QJInGameUI_DamageText*> texts;
    // Held until all are taken, for the same reason as in Prewarm; without a template the list
    // stays empty.
    for (size_t i = 0; i < n; ++i)
        if (QJInGameUI_DamageText* t = GetDamageText(goParent)) texts.push_back(t);
    for (QJInGameUI_DamageText* t : texts)
        ReturnUsedDamageText(t);
}

// Touches free objects only; those in use stay with their parent and are filed there when they
// return.
void QJObjectPool::ClearAll() {
    std::vector<engine::Object*> parents;
    // Copies the keys first, so the clearing calls can look up and change the map without a loop
    // standing on its iterators. One vector serves all five maps and is refilled for each.
    auto collect = [&](const auto& map) {
        parents.clear();
        for (const auto& [parent, list] : map)
            parents.push_back(parent);
    };
    collect(m_dictlist_HitEffect_Unused);
    for (engine::Object* p : parents)
        ClearHitEffectOf(p);
    collect(m_dictlist_SmokeEffect_Unused);
    for (engine::Object* p : parents)
        ClearSmokeEffectOf(p);
    collect(m_dictdictlist_Projectile_Unused);
    for (engine::Object* p : parents)
        ClearProjectileOf(p);
    collect(m_dictlist_HPGauge_Unused);
    for (engine::Object* p : parents)
        ClearHPGaugeOf(p);
    collect(m_dictlist_DamageText_Unused);
    for (engine::Object* p : parents)
        ClearDamageTextOf(p);
}

void QJObjectPool::ClearHitEffectOf(engine::Object* goParent) {
    clearOf(m_dictlist_HitEffect_Unused, goParent, false);
}
void QJObjectPool::ClearSmokeEffectOf(engine::Object* goParent) {
    // Smoke puffs are the one kind here that leaves the parent at once, which
    // ReturnRealtySmokeEffects relies on when it forgets that parent.
    clearOf(m_dictlist_SmokeEffect_Unused, goParent, true);
}
void QJObjectPool::ClearHPGaugeOf(engine::Object* goParent) {
    clearOf(m_dictlist_HPGauge_Unused, goParent, false);
}
void QJObjectPool::ClearDamageTextOf(engine::Object* goParent) {
    clearOf(m_dictlist_DamageText_Unused, goParent, false);
}

void QJObjectPool::ClearProjectileOf(engine::Object* goParent) {
    if (goParent == GetObject()) return;
    auto it = m_dictdictlist_Projectile_Unused.find(goParent);
    if (it == m_dictdictlist_Projectile_Unused.end()) return;
    TypeLists& own = m_dictdictlist_Projectile_Unused[GetObject()];
    for (auto& [type, list] : it->second) {
        // Types stay apart in the pool's own lists too, so GetProjectile can still ask for the
        // right one.
        auto& ownList = own[type];
        ownList.insert(ownList.end(), list.begin(), list.end());
    }
    // This removes the type keys along with their lists, where clearOf empties only the list; a
    // shot still in flight can therefore find no list for its type on return.
    it->second.clear();
}

void QJObjectPool::ReturnRealtySmokeEffects(engine::Object* goParent) {
    ClearSmokeEffectOf(goParent);
    // Also drops the parent's key from the map. The pool's own entry must stay, as clearOf counts
    // on it being there.
    if (goParent != GetObject()) m_dictlist_SmokeEffect_Unused.erase(goParent);
}

// The four fixed words are tried first and any other text is read as a projectile type. Lookups
// use find, so counting adds no entries.
size_t QJObjectPool::FreeCount(engine::Object* goParent, std::string_view kind) const {
    auto count = [&](const auto& map) -> size_t {
        auto it = map.find(goParent);
        return it == map.end() ? 0 : it->second.size();
    };
    if (kind == "hit") return count(m_dictlist_HitEffect_Unused);
    if (kind == "smoke") return count(m_dictlist_SmokeEffect_Unused);
    if (kind == "gauge") return count(m_dictlist_HPGauge_Unused);
    if (kind == "text") return count(m_dictlist_DamageText_Unused);
    auto it = m_dictdictlist_Projectile_Unused.find(goParent);
    if (it == m_dictdictlist_Projectile_Unused.end()) return 0;
    auto t = it->second.find(kind);
    return t == it->second.end() ? 0 : t->second.size();
}

size_t QJObjectPool::FreeCharacterCount(std::string_view strPrefName) const {
    auto it = m_dictlist_Character_Unused.find(strPrefName);
    return it == m_dictlist_Character_Unused.end() ? 0 : it->second.size();
}

std::unique_ptr<QJUnitStateMachine> QJObjectPool::TakeSpareMachine(const std::type_info& type) {
    for (auto it = m_listSpareMachines.begin(); it != m_listSpareMachines.end(); ++it) {
        // Compares the class of the object itself, so a machine of a derived class does not match
        // its base. The dereference needs non-null entries, which KeepSpareMachine ensures.
        if (typeid(**it) != type) continue;
        // Moved out before the erase, which would otherwise destroy the machine with its slot.
        std::unique_ptr<QJUnitStateMachine> m = std::move(*it);
        m_listSpareMachines.erase(it);
        return m;
    }
    return nullptr;
}

void QJObjectPool::KeepSpareMachine(std::unique_ptr<QJUnitStateMachine> machine) {
    if (!machine) return;
    // Messages still queued for the last owner must not reach the unit that takes the machine
    // next.
    machine->DropQueuedMessages();
    if (m_listSpareMachines.capacity() == 0) m_listSpareMachines.reserve(256);
    m_listSpareMachines.push_back(std::move(machine));
}

#pragma once
// Command handlers of the world raids: the shared big raid (three days in 12-hour windows of three
// attacks, each paying gems and a raid token) and the small raids that players open from the
// crack pieces they gather. The world's other players attack them too. The server computes each
// attack; ranks and rewards come from the damage the attackers dealt.

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

class QJServer_Commands;

class QJServer_CmdRaids {
public:
    using Json = nlohmann::ordered_json;

    // "reward_type_id" of the big and the small raids: the keys of the reward list.
    static constexpr int64_t kRewardTypeBig = 1;
    static constexpr int64_t kRewardTypeSmall = 2;
    // "errcode" of a refused attack or claim.
    static constexpr int64_t kErrOver = 2001;
    static constexpr int64_t kErrNotStarted = 2002;
    static constexpr int64_t kErrNoAttacksLeft = 2003;
    static constexpr int64_t kErrCannotPay = 2004;
    static constexpr int64_t kErrNothingToOpen = 2005;
    static constexpr int64_t kErrNotAttacked = 2011;
    static constexpr int64_t kErrNotOver = 2012;
    static constexpr int64_t kErrRewarded = 2013;

    // The rank brackets of both reward types ("getraidrewardlist"'s "reward").
    static Json RewardList();
    // Attack power of a doll by grade + power level - 1 ("doll_damage").
    static const std::vector<int64_t>& DollDamages();

    static void Register(QJServer_Commands& commands);
};

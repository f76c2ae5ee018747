#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/variant.h"
#include "engine/io/resource.h"
#include "game/effects/effect_context.h"
#include "game/effects/text_sign.h"

namespace game {

class RunRules;

// One authored change of the run's rules: the base class adds `value` to the number at `key`
// of the run's effects table, and takes it off again. Subclasses (special effects, weapon
// effects) override what they change, their text, and their saved form.
//
// Effects are resources: one loaded from a file is shared by every holder of it; an inline
// effect belongs to its holder. `duplicate` makes an unshared copy. Effects are held by
// shared_ptr: those that put themselves into the run's effects table push that pointer.
class Effect : public engine::Resource, public std::enable_shared_from_this<Effect> {
public:
    static constexpr std::string_view ID = "effect";

    // ---- authored fields
    std::string key;           // the effects-table entry; also the fallback text key
    std::string text_key;      // translation key of the text (upper-cased); "" uses `key`
    std::string alt_text_key;  // the text of cards that list effects one per row, when set
    bool is_special_effect = false;
    int64_t value = 0;
    Sign effect_sign = Sign::FROM_VALUE;
    std::string
        replace_file;  // the quality effect this one replaces (see Characters::createEffect)
    std::string icon;  // picture path, "" for none
    // ---- set by the meta layer: the name under which a configuration row built it
    std::string effect_file;

    // The class's effect id; rebuilding a saved effect finds its class by it.
    virtual std::string get_id() const { return std::string(ID); }
    virtual void apply(const EffectContext& context);
    virtual void unapply(const EffectContext& context);
    // For a table laid back from a snapshot, which holds what the effect wrote but not RunData's
    // record of it: records the effect's contribution again, leaving the table as it is. Only
    // the effects whose writes do not add up keep such a record; the others do nothing.
    virtual void restore_contribution(RunRules&) {}
    // The display text, with colour tags when `colored`; `use_alt_key` picks `alt_text_key`.
    virtual std::string get_text(const EffectContext& context, bool colored = true,
                                 bool use_alt_key = false) const;
    virtual std::vector<std::string> get_args(const EffectContext& context) const;
    virtual engine::Dictionary serialize() const;
    // Overwrites the fields that `serialize` writes with those the dictionary holds.
    virtual void deserialize_and_merge(const engine::Dictionary& saved);

    // Reads the authored fields from the object of a content file.
    virtual void read_json(const engine::Dictionary& d, engine::ResourceLoader& loader);
    // A new, unshared effect of the same class with the same authored fields (not
    // `effect_file`, and no resource path).
    virtual std::shared_ptr<Effect> duplicate() const;

    // The sign that colours the text: `effect_sign`, or for FROM_VALUE the sign of `value`.
    Sign text_sign() const;

protected:
    void copy_authored_fields(Effect& to) const;
};

}  // namespace game

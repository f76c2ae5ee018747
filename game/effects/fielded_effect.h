#pragma once

#include <memory>
#include <span>

#include "engine/core/variant.h"
#include "engine/io/resource.h"
#include "game/data/record_fields.h"
#include "game/effects/effect.h"

namespace game {

// An effect class whose own fields are listed once, in `Self::fields()`: its stored form, its
// reading from content and its merge of a stored form all come from that table, after those of
// `Base`. A class that is only a base of others (it may be abstract) takes this alone; the classes
// that are built take FieldedEffect or DuplicableAs below, which add the duplicate.
template <class Self, class Base = Effect>
class EffectFields : public Base {
public:
    engine::Dictionary serialize() const override {
        engine::Dictionary d = Base::serialize();
        write_fields<Self>(self(), Self::fields(), d);
        return d;
    }
    void deserialize_and_merge(const engine::Dictionary& saved) override {
        Base::deserialize_and_merge(saved);
        restore_fields<Self>(self(), saved, Self::fields());
    }
    void read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) override {
        Base::read_json(d, loader);
        read_fields<Self>(self(), d, Self::fields(), loader);
    }

protected:
    void copy_authored_fields(Self& to) const {
        Base::copy_authored_fields(to);
        copy_fields<Self>(self(), to, Self::fields());
    }

private:
    const Self& self() const { return static_cast<const Self&>(*this); }
    Self& self() { return static_cast<Self&>(*this); }
};

// An effect class built as `Self`: its duplicate is a new `Self` with the authored fields that
// `Base` copies. A class that adds no field to its base, only its own behaviour, takes this alone.
template <class Self, class Base>
class DuplicableAs : public Base {
public:
    std::shared_ptr<Effect> duplicate() const override {
        auto copy = std::make_shared<Self>();
        this->copy_authored_fields(*copy);
        return copy;
    }
};

// An effect class with fields of its own, built as itself.
template <class Self, class Base = Effect>
using FieldedEffect = DuplicableAs<Self, EffectFields<Self, Base>>;

}  // namespace game

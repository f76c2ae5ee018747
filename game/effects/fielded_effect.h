#pragma once

#include <memory>
#include <span>

#include "engine/core/variant.h"
#include "engine/io/resource.h"
#include "game/data/record_fields.h"
#include "game/effects/effect.h"

namespace game {

// An effect class whose own fields are listed once, in `Self::fields()`: its stored form, its
// reading from content, its merge of a stored form and its duplicate all come from that table,
// after those of `Base`.
template <class Self, class Base = Effect>
class FieldedEffect : public Base {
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
    std::shared_ptr<Effect> duplicate() const override {
        auto copy = std::make_shared<Self>();
        copy_authored_fields(*copy);
        return copy;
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

}  // namespace game

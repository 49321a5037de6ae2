#pragma once
// Replicated fields: a networked component lists its replicated members once, in bit order, and
// gets the full and delta state forms, the guarded setters and the readers from the list.
//
//   class Ship : public NetworkBehaviour {
//    public:
//     int32_t Can = 0;
//     NetString adi;
//     Vec3 target;
//     void CanKontrol(int32_t old_value, int32_t new_value);
//
//     static const SyncFieldTable<Ship>& sync_table() {
//       static const SyncFieldTable<Ship> table = SyncFieldTable<Ship>{}
//           .field(&Ship::Can, &Ship::CanKontrol)   // bit 0
//           .field(&Ship::adi)                      // bit 1
//           .field(&Ship::target);                  // bit 2
//       return table;
//     }
//     void SetCan(int32_t v) { sync_table().set<&Ship::Can>(*this, v); }
//     void serialize_state(Writer& w, bool initial) override { sync_table().write(*this, w, initial); }
//     void deserialize_state(Reader& r, bool initial) override { sync_table().read(*this, r, initial); }
//   };
//
// Wire forms: the full form is every value in bit order with no mask; the delta form is the
// 64-bit dirty mask, then the value of each set bit in increasing order.
//
// Setter: compares exactly (numbers and vector components by value, strings by content); an
// equal value does nothing. Otherwise it stores the value, sets the dirty bit and, only in a
// process that is server and client at once, runs the change handler with (old, new), guarded so
// that a handler writing the same field again does not run the handler again inside itself.
// A field's notify function (field_at) runs after every change in any process, after the handler,
// under the same guard.
//
// Reader: the whole block is checked first (a truncated block, or a mask bit the class does not
// have, throws CodecError and changes nothing); then each value is applied right after it is
// read, and its handler runs with (old, new) when the value differs, so a handler sees every
// earlier field of the block already applied.
//
// Owner needs: bool is_host() const, void set_dirty_bit(int), uint64_t dirty_mask() const and
// uint64_t& sync_handler_guard() (NetworkBehaviour has them all). SyncedBehaviour
// (synced_behaviour.h) writes the state overrides and the setter helper for a component.

#include <bit>
#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/net/codec.h"

namespace platform::net {

// Encoding of one replicated value type.
template <class T>
struct SyncCodec;

template <>
struct SyncCodec<int32_t> {
  static constexpr size_t fixed_size = 4;
  static void write(Writer& w, int32_t v) { w.write_int32(v); }
  static int32_t read(Reader& r) { return r.read_int32(); }
  static void skip(Reader& r) { r.skip(4); }
};
template <>
struct SyncCodec<int8_t> {
  static constexpr size_t fixed_size = 1;
  static void write(Writer& w, int8_t v) { w.write_int8(v); }
  static int8_t read(Reader& r) { return r.read_int8(); }
  static void skip(Reader& r) { r.skip(1); }
};
template <>
struct SyncCodec<float> {
  static constexpr size_t fixed_size = 4;
  static void write(Writer& w, float v) { w.write_float(v); }
  static float read(Reader& r) { return r.read_float(); }
  static void skip(Reader& r) { r.skip(4); }
};
template <>
struct SyncCodec<bool> {
  static constexpr size_t fixed_size = 1;
  static void write(Writer& w, bool v) { w.write_bool(v); }
  static bool read(Reader& r) { return r.read_bool(); }
  static void skip(Reader& r) { r.skip(1); }
};
template <>
struct SyncCodec<NetString> {
  static constexpr size_t fixed_size = 0;  // variable
  static void write(Writer& w, const NetString& v) { w.write_string(v); }
  static NetString read(Reader& r) { return r.read_string(); }
  static void skip(Reader& r) { r.skip_string(); }
};
template <>
struct SyncCodec<Vec2> {
  static constexpr size_t fixed_size = 8;
  static void write(Writer& w, Vec2 v) { w.write_vec2(v); }
  static Vec2 read(Reader& r) { return r.read_vec2(); }
  static void skip(Reader& r) { r.skip(8); }
};
template <>
struct SyncCodec<Vec3> {
  static constexpr size_t fixed_size = 12;
  static void write(Writer& w, Vec3 v) { w.write_vec3(v); }
  static Vec3 read(Reader& r) { return r.read_vec3(); }
  static void skip(Reader& r) { r.skip(12); }
};
template <>
struct SyncCodec<ObjectRef> {
  static constexpr size_t fixed_size = 4;
  static void write(Writer& w, ObjectRef v) { w.write_object(v); }
  static ObjectRef read(Reader& r) { return r.read_object(); }
  static void skip(Reader& r) { r.skip(4); }
};
template <ArrayElement E>
struct SyncCodec<NetArray<E>> {
  static constexpr size_t fixed_size = 0;
  static void write(Writer& w, const NetArray<E>& v) { w.write_array(v); }
  static NetArray<E> read(Reader& r) { return r.read_array<E>(); }
  static void skip(Reader& r) { r.skip_array<E>(); }
};

template <class T>
concept SyncValue = requires(Writer& w, Reader& r, const T& v) {
  { SyncCodec<T>::fixed_size } -> std::convertible_to<size_t>;
  SyncCodec<T>::write(w, v);
  { SyncCodec<T>::read(r) } -> std::same_as<T>;
  SyncCodec<T>::skip(r);
};

inline constexpr int kMaxSyncFields = 64;

template <class Owner>
class SyncFieldTable {
 public:
  SyncFieldTable() = default;
  SyncFieldTable(SyncFieldTable&&) noexcept = default;
  SyncFieldTable& operator=(SyncFieldTable&&) noexcept = default;

  // Adds the next field (bit = number of fields added before it), without or with a change
  // handler taking (old, new) by value or by const reference.
  template <SyncValue T>
  SyncFieldTable&& field(T Owner::*member) && {
    add(std::make_unique<Entry<T>>(member, nullptr, nullptr));
    return std::move(*this);
  }
  template <SyncValue T>
  SyncFieldTable&& field(T Owner::*member, void (Owner::*on_change)(T, T)) && {
    add(std::make_unique<Entry<T>>(member, on_change, nullptr));
    return std::move(*this);
  }
  template <SyncValue T>
  SyncFieldTable&& field(T Owner::*member, void (Owner::*on_change)(const T&, const T&)) && {
    add(std::make_unique<Entry<T>>(member, nullptr, on_change));
    return std::move(*this);
  }

  // Places a field at a given bit, for classes that declare their fields in another order than
  // their bits. notify (may be null) runs after every change of the stored value, whether it came
  // from the wire or from the setter, after the change handler; the table must have no holes
  // when it is used (complete()).
  template <SyncValue T>
  SyncFieldTable&& field_at(int bit, T Owner::*member,
                            std::type_identity_t<void (Owner::*)(const T&, const T&)> on_change,
                            std::type_identity_t<void (*)(Owner&, const T&, const T&)> notify) && {
    if (bit < 0 || bit >= kMaxSyncFields) throw std::logic_error("a replicated field's bit is 0 to 63");
    if (static_cast<size_t>(bit) >= entries_.size()) entries_.resize(static_cast<size_t>(bit) + 1);
    if (entries_[static_cast<size_t>(bit)]) throw std::logic_error("two replicated fields share a bit");
    auto e = std::make_unique<Entry<T>>(member, nullptr, on_change);
    e->notify = notify;
    entries_[static_cast<size_t>(bit)] = std::move(e);
    return std::move(*this);
  }
  // Whether every bit below size() holds a field.
  bool complete() const {
    for (const auto& e : entries_)
      if (!e) return false;
    return true;
  }

  int size() const { return static_cast<int>(entries_.size()); }
  // The mask with a bit for every field of the class.
  uint64_t valid_mask() const {
    return entries_.size() >= 64 ? ~0ull : ((1ull << entries_.size()) - 1);
  }

  // The full form (initial) or the delta form with the given dirty mask.
  void write(const Owner& o, Writer& w, bool initial, uint64_t dirty) const {
    if (initial) {
      for (const auto& e : entries_) e->write(o, w);
      return;
    }
    dirty &= valid_mask();
    w.write_u64(dirty);
    for (uint64_t m = dirty; m; m &= m - 1) entries_[std::countr_zero(m)]->write(o, w);
  }
  // The same with the owner's own dirty mask.
  void write(const Owner& o, Writer& w, bool initial) const {
    write(o, w, initial, o.dirty_mask());
  }

  // Reads and applies the full form (initial) or a delta form. Throws CodecError, with nothing
  // applied, when the block is truncated or names a bit the class does not have.
  void read(Owner& o, Reader& r, bool initial) const {
    if (initial) {
      check(r, valid_mask());
      for (const auto& e : entries_) e->read_apply(o, r);
      return;
    }
    Reader peek = r;
    const uint64_t mask = peek.read_u64();
    if (mask & ~valid_mask()) {
      throw CodecError("state mask 0x" + hex(mask) + " has bits the class does not have (it has " +
                       std::to_string(entries_.size()) + " fields)");
    }
    check(peek, mask);
    r.skip(8);
    for (uint64_t m = mask; m; m &= m - 1) entries_[std::countr_zero(m)]->read_apply(o, r);
  }

  // The guarded setter of the field Member (a pointer to a member listed in the table).
  template <auto Member, class V>
  void set(Owner& o, V&& value) const {
    using T = member_type_t<decltype(Member)>;
    static const int bit = bit_of(Member);
    static_cast<const Entry<T>&>(*entries_[bit]).set(o, bit, T(std::forward<V>(value)));
  }

  // The bit of a listed member; throws std::logic_error for a member that is not listed.
  template <class T>
  int bit_of(T Owner::*member) const {
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (const auto* e = dynamic_cast<const Entry<T>*>(entries_[i].get());
          e && e->member == member) {
        return static_cast<int>(i);
      }
    }
    throw std::logic_error("member is not a replicated field of this class");
  }

 private:
  template <class M>
  struct member_type;
  template <class T>
  struct member_type<T Owner::*> {
    using type = T;
  };
  template <class M>
  using member_type_t = typename member_type<M>::type;

  struct EntryBase {
    explicit EntryBase(size_t fixed) : fixed_size(fixed) {}
    virtual ~EntryBase() = default;
    const size_t fixed_size;  // 0: variable, skip() measures it
    virtual void write(const Owner& o, Writer& w) const = 0;
    virtual void skip(Reader& r) const = 0;
    virtual void read_apply(Owner& o, Reader& r) const = 0;
  };

  template <class T>
  struct Entry final : EntryBase {
    using ByValue = void (Owner::*)(T, T);
    using ByRef = void (Owner::*)(const T&, const T&);
    Entry(T Owner::*m, ByValue v, ByRef c)
        : EntryBase(SyncCodec<T>::fixed_size), member(m), by_value(v), by_ref(c) {}

    T Owner::*member;
    ByValue by_value;
    ByRef by_ref;
    void (*notify)(Owner&, const T&, const T&) = nullptr;

    bool has_handler() const { return by_value || by_ref; }
    void call(Owner& o, const T& old_value, const T& new_value) const {
      if (by_value) (o.*by_value)(old_value, new_value);
      else (o.*by_ref)(old_value, new_value);
    }
    void write(const Owner& o, Writer& w) const override { SyncCodec<T>::write(w, o.*member); }
    void skip(Reader& r) const override { SyncCodec<T>::skip(r); }
    void read_apply(Owner& o, Reader& r) const override {
      T incoming = SyncCodec<T>::read(r);
      if (incoming == o.*member) return;
      T old_value = std::exchange(o.*member, std::move(incoming));
      if (!has_handler() && !notify) return;
      const T new_value = o.*member;  // the handler may write the field again
      if (has_handler()) call(o, old_value, new_value);
      if (notify) notify(o, old_value, new_value);
    }
    void set(Owner& o, int bit, T value) const {
      if (value == o.*member) return;
      T old_value = std::exchange(o.*member, std::move(value));
      o.set_dirty_bit(bit);
      const bool run_handler = has_handler() && o.is_host();
      if (!run_handler && !notify) return;
      uint64_t& guard = o.sync_handler_guard();
      const uint64_t b = 1ull << bit;
      if (guard & b) return;
      guard |= b;
      struct Unguard {
        uint64_t& g;
        uint64_t b;
        ~Unguard() { g &= ~b; }
      } unguard{guard, b};
      // The handler gets a copy of the new value: it may write the field again.
      const T new_value = o.*member;
      if (run_handler) call(o, old_value, new_value);
      if (notify) notify(o, old_value, new_value);
    }
  };

  // Throws CodecError unless r holds the values of every field in mask.
  void check(Reader r, uint64_t mask) const {
    size_t fixed = 0;
    for (uint64_t m = mask; m; m &= m - 1) {
      const EntryBase& e = *entries_[std::countr_zero(m)];
      if (e.fixed_size) {
        fixed += e.fixed_size;
        continue;
      }
      r.skip(fixed);
      fixed = 0;
      e.skip(r);
    }
    r.skip(fixed);
  }

  void add(std::unique_ptr<EntryBase> e) {
    if (entries_.size() >= static_cast<size_t>(kMaxSyncFields)) {
      throw std::logic_error("a class has at most 64 replicated fields");
    }
    entries_.push_back(std::move(e));
  }
  static std::string hex(uint64_t v) {
    static const char* digits = "0123456789abcdef";
    std::string s(16, '0');
    for (int i = 15; i >= 0; --i, v >>= 4) s[i] = digits[v & 15];
    return s;
  }

  std::vector<std::unique_ptr<EntryBase>> entries_;
};

}  // namespace platform::net

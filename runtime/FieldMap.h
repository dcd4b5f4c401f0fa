#pragma once
// A map from text keys to values in key order, as one sorted array whose first
// N entries live inside the map itself: a small record takes no allocation of
// its own, and a lookup is a scan of a few keys (lengths first) or a binary
// search. Iterators are pointers, valid until the next insertion or erasure.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace rt {

template <class V, std::size_t N>
class FieldMap {
public:
    using key_type = std::string;
    using mapped_type = V;
    using value_type = std::pair<std::string, V>;
    using size_type = std::size_t;
    using iterator = value_type*;
    using const_iterator = const value_type*;

    FieldMap() noexcept {}
    FieldMap(const FieldMap& other) { append(other); }
    FieldMap(FieldMap&& other) noexcept { take(other); }
    FieldMap& operator=(const FieldMap& other)
    {
        if (this != &other) {
            clear();
            append(other);
        }
        return *this;
    }
    FieldMap& operator=(FieldMap&& other) noexcept
    {
        if (this != &other) {
            clear();
            release();
            take(other);
        }
        return *this;
    }
    ~FieldMap()
    {
        clear();
        release();
    }

    iterator begin() noexcept { return data_; }
    iterator end() noexcept { return data_ + size_; }
    const_iterator begin() const noexcept { return data_; }
    const_iterator end() const noexcept { return data_ + size_; }
    const_iterator cbegin() const noexcept { return begin(); }
    const_iterator cend() const noexcept { return end(); }
    size_type size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }

    iterator find(std::string_view key) noexcept { return data_ + indexOf(key); }
    const_iterator find(std::string_view key) const noexcept { return data_ + indexOf(key); }
    size_type count(std::string_view key) const noexcept { return indexOf(key) != size_ ? 1 : 0; }
    bool contains(std::string_view key) const noexcept { return indexOf(key) != size_; }

    // Inserts (key, V(args...)) unless the key is present; the entry and whether it was inserted.
    template <class K, class... A>
    std::pair<iterator, bool> emplace(K&& key, A&&... args)
    {
        const std::string_view k(key);
        const size_type at = lowerBound(k);
        if (at != size_ && sameKey(data_[at].first, k))
            return {data_ + at, false};
        return {insertAt(at, std::forward<K>(key), std::forward<A>(args)...), true};
    }
    template <class K, class... A>
    std::pair<iterator, bool> try_emplace(K&& key, A&&... args)
    {
        return emplace(std::forward<K>(key), std::forward<A>(args)...);
    }
    template <class K, class M>
    std::pair<iterator, bool> insert_or_assign(K&& key, M&& value)
    {
        const std::string_view k(key);
        const size_type at = lowerBound(k);
        if (at != size_ && sameKey(data_[at].first, k)) {
            data_[at].second = std::forward<M>(value);
            return {data_ + at, false};
        }
        return {insertAt(at, std::forward<K>(key), std::forward<M>(value)), true};
    }
    V& operator[](std::string_view key) { return emplace(key).first->second; }

    iterator erase(const_iterator pos)
    {
        const auto at = static_cast<size_type>(pos - data_);
        std::move(data_ + at + 1, data_ + size_, data_ + at);
        std::destroy_at(data_ + --size_);
        return data_ + at;
    }
    size_type erase(std::string_view key)
    {
        const size_type at = indexOf(key);
        if (at == size_)
            return 0;
        erase(data_ + at);
        return 1;
    }
    // Erases the entries for which pred(entry) holds, in one pass.
    template <class P>
    size_type erase_if(P pred)
    {
        value_type* kept = std::remove_if(data_, data_ + size_, pred);
        const auto erased = static_cast<size_type>(data_ + size_ - kept);
        std::destroy(kept, data_ + size_);
        size_ -= erased;
        return erased;
    }
    // Replaces the entries by `entries`, in any order, moved out of the span:
    // of entries with one key the last stays. It sorts them once, where
    // inserting them one by one out of order moves the array at each step.
    void assign(std::span<value_type> entries)
    {
        const size_type n = entries.size();
        const auto before = [](const value_type& a, const value_type& b) { return keyBefore(a.first, b.first); };
        // Keys out of order are sorted through their indices, so that each
        // entry moves once, into its place.
        std::vector<size_type> order;
        if (!std::is_sorted(entries.begin(), entries.end(), before)) {
            order.resize(n);
            for (size_type i = 0; i < n; ++i)
                order[i] = i;
            std::stable_sort(order.begin(), order.end(),
                             [&](size_type a, size_type b) { return keyBefore(entries[a].first, entries[b].first); });
        }
        const auto at = [&](size_type i) -> value_type& { return entries[order.empty() ? i : order[i]]; };
        const auto last = [&](size_type i) { return i + 1 == n || !sameKey(at(i).first, at(i + 1).first); };
        size_type count = 0;
        for (size_type i = 0; i < n; ++i)
            count += last(i) ? 1 : 0;
        clear();
        reserve(count);
        for (size_type i = 0; i < n; ++i)
            if (last(i))
                std::construct_at(data_ + size_++, std::move(at(i)));
    }
    void clear() noexcept
    {
        std::destroy(data_, data_ + size_);
        size_ = 0;
    }

    friend bool operator==(const FieldMap& a, const FieldMap& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    static constexpr size_type kScanned = 8;  // sizes up to this are scanned, larger ones searched

    value_type* inlineData() noexcept { return reinterpret_cast<value_type*>(inline_); }
    bool onHeap() const noexcept { return capacity_ > N; }

    // Keys are short: compared here byte by byte (as unsigned bytes, the
    // order of std::string) rather than through a library call.
    static bool sameKey(std::string_view a, std::string_view b) noexcept
    {
        if (a.size() != b.size())
            return false;
        for (size_type i = 0; i < a.size(); ++i)
            if (a[i] != b[i])
                return false;
        return true;
    }
    static bool keyBefore(std::string_view a, std::string_view b) noexcept
    {
        const size_type n = std::min(a.size(), b.size());
        for (size_type i = 0; i < n; ++i)
            if (a[i] != b[i])
                return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
        return a.size() < b.size();
    }

    size_type lowerBound(std::string_view key) const noexcept
    {
        if (size_ == 0 || keyBefore(data_[size_ - 1].first, key))
            return size_;  // keys set in order append
        const auto* it = std::lower_bound(
            data_, data_ + size_, key, [](const value_type& e, std::string_view k) { return keyBefore(e.first, k); });
        return static_cast<size_type>(it - data_);
    }
    size_type indexOf(std::string_view key) const noexcept
    {
        if (size_ <= kScanned) {
            for (size_type i = 0; i < size_; ++i)
                if (sameKey(data_[i].first, key))
                    return i;
            return size_;
        }
        const size_type at = lowerBound(key);
        return at != size_ && sameKey(data_[at].first, key) ? at : size_;
    }

    void reserve(size_type capacity)
    {
        if (capacity <= capacity_)
            return;
        auto* bigger = static_cast<value_type*>(::operator new(capacity * sizeof(value_type)));
        std::uninitialized_move(data_, data_ + size_, bigger);
        std::destroy(data_, data_ + size_);
        release();
        data_ = bigger;
        capacity_ = capacity;
    }
    // Inserts (key, V(args...)) before position `at`; an entry that goes to
    // the end of an array with room is made in place.
    template <class K, class... A>
    iterator insertAt(size_type at, K&& key, A&&... args)
    {
        if (at == size_ && size_ < capacity_) {
            std::construct_at(data_ + size_, std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                              std::forward_as_tuple(std::forward<A>(args)...));
        } else {
            // Made first: the arguments may refer into the array that grows.
            value_type entry(std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                             std::forward_as_tuple(std::forward<A>(args)...));
            if (size_ == capacity_)
                reserve(2 * capacity_);
            if (at == size_) {
                std::construct_at(data_ + size_, std::move(entry));
            } else {
                std::construct_at(data_ + size_, std::move(data_[size_ - 1]));
                std::move_backward(data_ + at, data_ + size_ - 1, data_ + size_);
                data_[at] = std::move(entry);
            }
        }
        ++size_;
        return data_ + at;
    }

    void append(const FieldMap& other)
    {
        reserve(other.size_);
        std::uninitialized_copy(other.begin(), other.end(), data_);
        size_ = other.size_;
    }
    // Frees a heap array (its entries already destroyed) and returns to the inline one.
    void release() noexcept
    {
        if (onHeap())
            ::operator delete(data_);
        data_ = inlineData();
        capacity_ = N;
    }
    // Takes the entries of `other` (this one empty and inline), leaving it empty.
    void take(FieldMap& other) noexcept
    {
        if (other.onHeap()) {
            data_ = other.data_;
            capacity_ = other.capacity_;
            size_ = other.size_;
            other.data_ = other.inlineData();
            other.capacity_ = N;
            other.size_ = 0;
            return;
        }
        std::uninitialized_move(other.data_, other.data_ + other.size_, data_);
        size_ = other.size_;
        other.clear();
    }

    value_type* data_ = inlineData();
    size_type size_ = 0;
    size_type capacity_ = N;
    alignas(value_type) std::byte inline_[N * sizeof(value_type)];
};

}  // namespace rt

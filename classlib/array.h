// Growable arrays with a caller-chosen first capacity and growth step.
#pragma once

#include <cassert>
#include <new>

// An ordered array of values in one contiguous block. When an addition finds every slot in
// use, a new block larger by whole growth steps is allocated and the records are copied over
// in order. The capacity never shrinks. A failed allocation leaves the array as it was.
template <class T>
class TArrayAsVector {
public:
    TArrayAsVector(unsigned initialCapacity, unsigned growthStep)
        : growthStep_(growthStep == 0 ? 1 : growthStep) {
        items_ = new (std::nothrow) T[initialCapacity];
        capacity_ = items_ != nullptr ? initialCapacity : 0;
    }
    ~TArrayAsVector() { delete[] items_; }

    TArrayAsVector(const TArrayAsVector&) = delete;
    TArrayAsVector& operator=(const TArrayAsVector&) = delete;

    unsigned Count() const { return count_; }
    unsigned Capacity() const { return capacity_; }

    T& operator[](unsigned index) {
        assert(index < count_);
        return items_[index];
    }
    const T& operator[](unsigned index) const {
        assert(index < count_);
        return items_[index];
    }

    // Appends a copy; false only when a larger block cannot be had.
    bool Add(const T& item) {
        if (count_ == capacity_ && !Grow(count_ + 1)) {
            return false;
        }
        items_[count_++] = item;
        return true;
    }

    // Removes the record at index; later records move down one place.
    bool Detach(unsigned index) {
        if (index >= count_) {
            return false;
        }
        --count_;
        for (unsigned j = index; j < count_; ++j) {
            items_[j] = items_[j + 1];
        }
        return true;
    }

private:
    bool Grow(unsigned needed) {
        unsigned extra = needed - capacity_;
        extra = (extra + growthStep_ - 1) / growthStep_ * growthStep_;
        T* bigger = new (std::nothrow) T[capacity_ + extra];
        if (bigger == nullptr) {
            return false;
        }
        for (unsigned i = 0; i < count_; ++i) {
            bigger[i] = items_[i];
        }
        delete[] items_;
        items_ = bigger;
        capacity_ += extra;
        return true;
    }

    T* items_ = nullptr;
    unsigned count_ = 0;
    unsigned capacity_ = 0;
    unsigned growthStep_;
};

template <class T>
using TArray = TArrayAsVector<T>;

// An array of owned pointers with the same growth rules: Detach and destruction delete the
// objects it holds.
template <class T>
class TIArrayAsVector {
public:
    TIArrayAsVector(unsigned initialCapacity, unsigned growthStep)
        : pointers_(initialCapacity, growthStep) {}
    ~TIArrayAsVector() {
        for (unsigned i = 0; i < pointers_.Count(); ++i) {
            delete pointers_[i];
        }
    }

    TIArrayAsVector(const TIArrayAsVector&) = delete;
    TIArrayAsVector& operator=(const TIArrayAsVector&) = delete;

    unsigned Count() const { return pointers_.Count(); }
    T* operator[](unsigned index) const { return pointers_[index]; }

    // Takes ownership when it succeeds; on failure the caller still owns the object.
    bool Add(T* item) { return pointers_.Add(item); }

    bool Detach(unsigned index) {
        if (index >= pointers_.Count()) {
            return false;
        }
        delete pointers_[index];
        return pointers_.Detach(index);
    }

private:
    TArrayAsVector<T*> pointers_;
};

template <class T>
using TIArray = TIArrayAsVector<T>;

/*
 * Lets a member object stand in for a plain field while reads and writes run code. Reading, by
 * conversion, Get() or a call, runs the getter; assigning runs the setter, and no value is cached
 * in between. The indexed kinds first hand out a reference object holding the accessors and the
 * index, which then behaves like a plain property. The string operators come from a shared base
 * that calls back into the derived class.
 */
#pragma once
// Properties in the class library's style: `edt->Text = "1.5"`, `if (chk->Checked) ...`.
// A property is a small member object that forwards to a getter and a setter of its control.
#include <QString>
#include <functional>
#include <string>

namespace detail {
// Text properties compare and concatenate like std::string (the templated std operators
// would not see through the conversion).
template <class Derived, class T> struct TPropertyOps {};

// Derived passes itself as the template argument, so the cast in str() reaches its Get() without
// virtual calls. Other value types get the empty primary template and rely on the conversion to T.
// Results are fresh copies: length() runs the getter again at each call.
template <class Derived> struct TPropertyOps<Derived, std::string> {
    std::string str() const { return static_cast<const Derived &>(*this).Get(); }
    QString q() const { return QString::fromStdString(str()); }
    bool empty() const { return str().empty(); }
    std::size_t length() const { return str().length(); }
    operator QString() const { return q(); }
    friend bool operator==(const Derived &a, const std::string &b) { return a.Get() == b; }
    friend bool operator==(const Derived &a, const char *b) { return a.Get() == b; }
    friend bool operator!=(const Derived &a, const std::string &b) { return a.Get() != b; }
    friend bool operator!=(const Derived &a, const char *b) { return a.Get() != b; }
    friend std::string operator+(const Derived &a, const std::string &b) { return a.Get() + b; }
    friend std::string operator+(const std::string &a, const Derived &b) { return a + b.Get(); }
    friend std::string operator+(const Derived &a, const char *b) { return a.Get() + b; }
    friend std::string operator+(const char *a, const Derived &b) { return a + b.Get(); }
};
} // namespace detail

template <class T> class TProperty : public detail::TPropertyOps<TProperty<T>, T> {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T &)>;
    TProperty(Getter get, Setter set) : FGet(std::move(get)), FSet(std::move(set)) {}
    // The controls pass lambdas that capture their own this, so a copied property would still act
    // on the first control.
    TProperty(const TProperty &) = delete;

    T Get() const { return FGet(); }
    // Const because the value lives behind the setter, not in this object.
    void Set(const T &v) const { FSet(v); }
    operator T() const { return FGet(); }
    T operator()() const { return FGet(); }
    TProperty &operator=(const T &v)
    {
        FSet(v);
        return *this;
    }
    // Copies the value, not the accessors: a->Text = b->Text reads b and runs a's setter. The
    // implicit version would replace a's accessors with b's.
    TProperty &operator=(const TProperty &o)
    {
        FSet(o.Get());
        return *this;
    }
    template <class U = T, class = std::enable_if_t<std::is_same_v<U, std::string>>>
    TProperty &operator=(const QString &v)
    {
        FSet(v.toStdString());
        return *this;
    }
    // A literal could convert to std::string as well as to QString; this exact match settles the
    // choice. v must not be null.
    template <class U = T, class = std::enable_if_t<std::is_same_v<U, std::string>>> TProperty &operator=(const char *v)
    {
        FSet(std::string(v));
        return *this;
    }
    TProperty &operator+=(const T &v)
    {
        FSet(FGet() + v);
        return *this;
    }
    // Members of a class template are compiled only when used, so a string property may exist
    // although strings have no minus.
    TProperty &operator-=(const T &v)
    {
        FSet(FGet() - v);
        return *this;
    }
    TProperty &operator++()
    {
        FSet(FGet() + 1);
        return *this;
    }
    TProperty &operator--()
    {
        FSet(FGet() - 1);
        return *this;
    }

private:
    Getter FGet;
    Setter FSet;
};

template <class T> class TReadOnlyProperty : public detail::TPropertyOps<TReadOnlyProperty<T>, T> {
public:
    using Getter = std::function<T()>;
    explicit TReadOnlyProperty(Getter get) : FGet(std::move(get)) {}
    TReadOnlyProperty(const TReadOnlyProperty &) = delete;
    TReadOnlyProperty &operator=(const TReadOnlyProperty &) = delete;
    T Get() const { return FGet(); }
    operator T() const { return FGet(); }
    T operator()() const { return FGet(); }
    // Pointer-valued properties read like pointers: `Sender->Owner->Name`.
    template <class U = T, class = std::enable_if_t<std::is_pointer_v<U>>> U operator->() const { return FGet(); }

private:
    Getter FGet;
};

// One element of an indexed property: `grid->ColWidths[3] = 0`.
template <class T> class TIndexedRef : public detail::TPropertyOps<TIndexedRef<T>, T> {
public:
    TIndexedRef(std::function<T()> get, std::function<void(const T &)> set) : FGet(std::move(get)), FSet(std::move(set))
    {}
    T Get() const { return FGet(); }
    operator T() const { return FGet(); }
    TIndexedRef &operator=(const T &v)
    {
        FSet(v);
        return *this;
    }
    // Makes grid->ColWidths[1] = grid->ColWidths[2] copy the width from one element to the other;
    // the implicit assignment would only rebind this temporary.
    TIndexedRef &operator=(const TIndexedRef &o)
    {
        FSet(o.Get());
        return *this;
    }
    template <class U = T, class = std::enable_if_t<std::is_same_v<U, std::string>>>
    TIndexedRef &operator=(const QString &v)
    {
        FSet(v.toStdString());
        return *this;
    }
    template <class U = T, class = std::enable_if_t<std::is_same_v<U, std::string>>>
    TIndexedRef &operator=(const char *v)
    {
        FSet(std::string(v));
        return *this;
    }
    TIndexedRef &operator+=(const T &v)
    {
        FSet(FGet() + v);
        return *this;
    }

private:
    std::function<T()> FGet;
    std::function<void(const T &)> FSet;
};

template <class T> class TIndexedProperty {
public:
    using Getter = std::function<T(int)>;
    using Setter = std::function<void(int, const T &)>;
    TIndexedProperty(Getter get, Setter set) : FGet(std::move(get)), FSet(std::move(set)) {}
    TIndexedProperty(const TIndexedProperty &) = delete;
    TIndexedProperty &operator=(const TIndexedProperty &) = delete;
    // The lambdas copy the accessor and fix i, so the reference does not point back at this
    // property. The index is passed on unchecked; its range is up to the accessors.
    TIndexedRef<T> operator[](int i) const
    {
        return TIndexedRef<T>([g = FGet, i] { return g(i); }, [s = FSet, i](const T &v) { s(i, v); });
    }

private:
    Getter FGet;
    Setter FSet;
};

// Two-index property addressed column first: `grid->Cells[col][row]`.
template <class T> class TIndexedProperty2 {
public:
    using Getter = std::function<T(int, int)>;
    using Setter = std::function<void(int, int, const T &)>;
    TIndexedProperty2(Getter get, Setter set) : FGet(std::move(get)), FSet(std::move(set)) {}
    TIndexedProperty2(const TIndexedProperty2 &) = delete;
    TIndexedProperty2 &operator=(const TIndexedProperty2 &) = delete;

    // Holds the column until the row arrives: Cells[2][5] makes Column(2), whose operator[] builds
    // a reference calling g(2, 5) or s(2, 5, v). FP points at the property, so a Column must not
    // outlive it.
    class Column {
    public:
        Column(const TIndexedProperty2 *p, int c) : FP(p), FC(c) {}
        TIndexedRef<T> operator[](int r) const
        {
            return TIndexedRef<T>([g = FP->FGet, c = FC, r] { return g(c, r); },
                                  [s = FP->FSet, c = FC, r](const T &v) { s(c, r, v); });
        }

    private:
        const TIndexedProperty2 *FP;
        int FC;
    };
    Column operator[](int c) const { return Column(this, c); }

private:
    Getter FGet;
    Setter FSet;
};

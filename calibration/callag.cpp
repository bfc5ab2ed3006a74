#include "callag.h"

#include <gsl/gsl_fft_halfcomplex.h>
#include <gsl/gsl_fft_real.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kMinimumOverlap = 5;
// Below this many lag-by-overlap products the direct sums are quicker than transforms.
constexpr double kDirectWork = 1 << 16;
// Transform scores this close to the best are weighed again by direct sums, so that rounding
// never picks a different lag than the direct sums would.
constexpr double kRecheckMargin = 1e-9;

std::vector<double> Differences(const QList<double>& values)
{
    std::vector<double> out;
    for (int i = 0; i + 1 < values.size(); ++i)
        out.push_back(values[i + 1] - values[i]);
    return out;
}

// Variances this small against the mean square are rounding, not signal.
double Variance(double sum, double squares, int m)
{
    const double meanSquare = squares / m;
    const double variance = meanSquare - (sum / m) * (sum / m);
    return variance > 1e-12 * meanSquare ? variance : 0.0;
}

struct Sums
{
    double x = 0.0, y = 0.0, xx = 0.0, yy = 0.0, xy = 0.0;
};

double Score(const Sums& s, int m)
{
    const double vx = Variance(s.x, s.xx, m);
    const double vy = Variance(s.y, s.yy, m);
    if (vx <= 0.0 || vy <= 0.0)
        return 0.0;
    const double c = s.xy / m - (s.x / m) * (s.y / m);
    return c / std::sqrt(vx * vy);
}

class LagScorer
{
public:
    LagScorer(std::vector<double> r, std::vector<double> l)
        : m_r(std::move(r)), m_l(std::move(l)), m_nR(int(m_r.size())), m_nL(int(m_l.size()))
    {
        m_minimumOverlap = std::max(kMinimumOverlap, std::min(m_nR, m_nL) / 2);
    }

    int First() const { return 1 - m_nL; }
    int Last() const { return m_nR - 1; }
    int Low(int d) const { return std::max(0, -d); }
    int High(int d) const { return std::min(m_nL, m_nR - d); }
    bool Weighed(int d) const { return High(d) - Low(d) >= m_minimumOverlap; }

    double Direct(int d) const
    {
        Sums s;
        for (int j = Low(d); j < High(d); ++j) {
            const double x = m_r[size_t(j + d)], y = m_l[size_t(j)];
            s.x += x, s.y += y, s.xx += x * x, s.yy += y * y, s.xy += x * y;
        }
        return Score(s, High(d) - Low(d));
    }

    // Every weighed lag's score at once: window sums from prefix sums, the cross products from
    // one correlation by transforms.
    std::vector<double> Transformed() const
    {
        std::vector<double> pr(1, 0.0), prr(1, 0.0), pl(1, 0.0), pll(1, 0.0);
        for (double x : m_r)
            pr.push_back(pr.back() + x), prr.push_back(prr.back() + x * x);
        for (double y : m_l)
            pl.push_back(pl.back() + y), pll.push_back(pll.back() + y * y);
        const std::vector<double> products = CrossProducts();
        const size_t period = products.size();
        std::vector<double> scores(size_t(Last() - First() + 1), 0.0);
        for (int d = First(); d <= Last(); ++d) {
            if (!Weighed(d))
                continue;
            const int lo = Low(d), hi = High(d);
            Sums s;
            s.x = pr[size_t(hi + d)] - pr[size_t(lo + d)];
            s.xx = prr[size_t(hi + d)] - prr[size_t(lo + d)];
            s.y = pl[size_t(hi)] - pl[size_t(lo)];
            s.yy = pll[size_t(hi)] - pll[size_t(lo)];
            s.xy = products[(size_t(d) + period) % period];
            scores[size_t(d - First())] = Score(s, hi - lo);
        }
        return scores;
    }

private:
    // c[d] = sum over j of r[j + d] l[j], negative d wrapped to the end.
    std::vector<double> CrossProducts() const
    {
        size_t period = 1;
        while (period < size_t(m_nR + m_nL))
            period <<= 1;
        std::vector<double> a(period, 0.0), b(period, 0.0);
        std::copy(m_r.begin(), m_r.end(), a.begin());
        std::copy(m_l.begin(), m_l.end(), b.begin());
        gsl_fft_real_radix2_transform(a.data(), 1, period);
        gsl_fft_real_radix2_transform(b.data(), 1, period);
        // a times the conjugate of b, in the half-complex order of the transform.
        a[0] *= b[0];
        a[period / 2] *= b[period / 2];
        for (size_t k = 1; k < period / 2; ++k) {
            const double ar = a[k], ai = a[period - k], br = b[k], bi = b[period - k];
            a[k] = ar * br + ai * bi;
            a[period - k] = ai * br - ar * bi;
        }
        gsl_fft_halfcomplex_radix2_inverse(a.data(), 1, period);
        return a;
    }

    std::vector<double> m_r, m_l;
    int m_nR, m_nL;
    int m_minimumOverlap = kMinimumOverlap;
};

} // namespace

int FindLag(const QList<double>& reference, const QList<double>& logger)
{
    LagScorer scorer(Differences(reference), Differences(logger));
    if (scorer.Last() < 1 || scorer.First() > -1)
        return 0;
    const double lags = double(scorer.Last() - scorer.First() + 1);
    const bool direct = lags * double(std::min(reference.size(), logger.size())) < kDirectWork;
    std::vector<double> approximate;
    if (!direct)
        approximate = scorer.Transformed();

    double cut = -1e100;
    if (!direct) {
        for (double score : approximate)
            cut = std::max(cut, score);
        if (cut <= 0.0)
            return 0;
        cut -= kRecheckMargin;
    }
    double best = -1e100;
    int lag = 0;
    for (int d = scorer.First(); d <= scorer.Last(); ++d) {
        if (!scorer.Weighed(d) || (!direct && approximate[size_t(d - scorer.First())] < cut))
            continue;
        const double score = scorer.Direct(d);
        if (score > best)
            best = score, lag = d;
    }
    // No change of the one follows the other: no evidence of any lag.
    return best > 0.0 ? lag : 0;
}
